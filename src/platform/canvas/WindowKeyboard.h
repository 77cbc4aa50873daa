/*
 * Keeps the state of a few keys by filtering the events of the window it is given.
 */
#pragma once

#include <QObject>
#include <map>

#include "engine/services/Keyboard.h"

namespace platform {

/// Watches a window's keys without taking them from it.
class WindowKeyboard final : public engine::Keyboard, private QObject {
public:
    explicit WindowKeyboard(QObject& window) { window.installEventFilter(this); }

    bool IsHeld(engine::KeyCode key) const override;
    bool WentDown(engine::KeyCode key) const override;

private:
    struct State {
        bool isHeld = false;
        // Stays negative until the first press.
        std::int64_t downFrame = -1;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    // A key gets its entry with its first event; until then it counts as not held.
    std::map<engine::KeyCode, State> keys;
};

}  // namespace platform
