/*
 * Keeps track of the Space and F1 keys from a window's events and answers the engine's questions
 * about them. The filter records presses and releases but returns false throughout, so the window
 * still gets every event.
 */
#include "platform/canvas/WindowKeyboard.h"

#include <QKeyEvent>

#include "engine/Time.h"

namespace platform {

using engine::KeyCode;

bool WindowKeyboard::IsHeld(KeyCode key) const {
    return keys.contains(key) && keys.at(key).isHeld;
}

bool WindowKeyboard::WentDown(KeyCode key) const {
    return keys.contains(key) && keys.at(key).downFrame == engine::Time::FrameCount();
}

bool WindowKeyboard::eventFilter(QObject*, QEvent* event) {
    static const std::map<int, KeyCode> kCodes{{Qt::Key_Space, KeyCode::Space}, {Qt::Key_F1, KeyCode::F1}};
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const auto code = kCodes.find(keyEvent.key());
    // A repeat would stamp a new frame and make a held key look freshly pressed.
    if (code == kCodes.end() || keyEvent.isAutoRepeat()) return false;
    State& state = keys[code->second];
    // A press that arrives after frame 10 is stamped 11, so WentDown is true during frame 11 and
    // false from frame 12 on, while IsHeld lasts until the release.
    state.isHeld = event->type() == QEvent::KeyPress;
    // Events arrive between frames.
    if (state.isHeld) state.downFrame = engine::Time::FrameCount() + 1;
    return false;
}

}  // namespace platform
