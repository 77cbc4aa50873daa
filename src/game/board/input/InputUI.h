/*
 * Reduces presses on a touch area to two events without a position, for listeners that need only
 * the moment a press begins or ends.
 */
#pragma once

#include "game/Game.h"

namespace game::board {

/// Relays the presses on a Touchable.
class InputUI final : public Component {
public:
    explicit InputUI(GameObject& object) : Component(object) {
        const PointerArea area(object);
        area.On(PointerEvent::Phase::Down, this, [this](const PointerEvent&) { downEvent.Raise(); });
        area.On(PointerEvent::Phase::Up, this, [this](const PointerEvent&) { upEvent.Raise(); });
    }

    Event<> downEvent;
    Event<> upEvent;
};

}  // namespace game::board
