#pragma once

#include "game/Game.h"

namespace game::shop {

/// Puts its object on a new random spot near the rim of a circle in every frame.
class InsideUnitCircleBorder : public Component {
public:
    struct Settings {
        float radius = 0;
        /// How far each coordinate is pulled in from the rim.
        float border = 20;
    };

    InsideUnitCircleBorder(GameObject& object, Settings settings) : Component(object), settings(settings) {}

private:
    void Update() override;
    float PullIn(float coordinate) const;

    Settings settings;
};

}  // namespace game::shop
