#pragma once

#include "game/Game.h"

namespace game::shop {

/// Relays the two ends of a press on its Touchable.
class EquipmentUIButton : public Component {
public:
    explicit EquipmentUIButton(GameObject& object) : Component(object) {
        const PointerArea area(object);
        area.On(PointerEvent::Phase::Down, this, [this](const PointerEvent&) { downEvents.Raise(); });
        area.On(PointerEvent::Phase::Up, this, [this](const PointerEvent&) { upEvents.Raise(); });
    }

    Event<> downEvents;
    Event<> upEvents;
};

}  // namespace game::shop
