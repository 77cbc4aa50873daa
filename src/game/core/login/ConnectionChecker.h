#pragma once

#include "game/Game.h"

namespace game::core {

/// The game counts as online only while its own server answers.
class ConnectionChecker : public Component {
public:
    static inline Ref<ConnectionChecker> Instance;

    using Component::Component;

    /// Unless `isForced`, a probe asked for while another is pending is skipped and never answers.
    void CheckConnection(std::function<void(bool)> callback, bool isForced);
    /// How the device says that it is connected, in the words of the analytics events.
    static std::string_view NetworkType();

private:
    void Awake() override { Instance = this; }

    bool isReply = true;
};

}  // namespace game::core
