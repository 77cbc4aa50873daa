#pragma once

#include "game/Game.h"

namespace game::shop {

/// Slides the sprite of its own Art item once, so that a dotted line seems to run.
class TrajectoryOffsetAnimation : public Component {
public:
    struct Settings {
        /// Seconds.
        float speed = 1;
        Vec2 startDirection{0, 0};
        Vec2 endDirection{0, 1};
    };

    TrajectoryOffsetAnimation(GameObject& object, Settings settings) : Component(object), settings(settings) {}

    void PlayAnimation();

private:
    Settings settings;
    Image image{gameObject};
};

}  // namespace game::shop
