#pragma once

#include "engine/services/Keyboard.h"
#include "game/Game.h"

namespace game::core {

struct EventPack {
    Action eventToBeCalled;
    KeyCode key{};
    /// Fires in every frame while the key is held, not only when it goes down.
    bool useHold = false;
};

class CallEventOnKeyPress : public Component {
public:
    CallEventOnKeyPress(GameObject& object, std::vector<EventPack> events)
        : Component(object), events(std::move(events)) {}

private:
    void Update() override {
        const Keyboard& keyboard = Service<Keyboard>();
        for (const EventPack& pack : events) {
            if (pack.useHold ? keyboard.IsHeld(pack.key) : keyboard.WentDown(pack.key)) Call(pack.eventToBeCalled);
        }
    }

    const std::vector<EventPack> events;
};

}  // namespace game::core
