#pragma once

#include "game/Game.h"

namespace game::shop {

/// Draws the particles of its object's system to a target, where they die.
class ParticleMoveAnimation : public Component {
public:
    struct Settings {
        Ref<GameObject> targetPos;
        Vec2 targetPosOffset{0};
        float speed = 0;
    };

    ParticleMoveAnimation(GameObject& object, const Settings& settings)
        : Component(object),
          targetPos(settings.targetPos),
          targetPosOffset(settings.targetPosOffset),
          speed(settings.speed) {}

    void SetVectorFromTransform();

    /// While there is one, `target` follows it.
    Ref<GameObject> targetPos;
    Vec2 target{0};
    Vec2 targetPosOffset;
    float speed;

private:
    void Update() override;
};

}  // namespace game::shop
