#pragma once

#include "game/Game.h"

namespace game::shop {

/// Jitters an object around its home position.
class ObjectShakeAnimation : public Component {
public:
    struct Settings {
        /// Its own object when absent.
        Ref<GameObject> shakeObject;
        float radius = 1;
        float time = 1;
        /// The share of the radius at curve values 0 and 1.
        Vec2 strength{0, 1};
        Curve shakeCurve{{0, 1}, {1, 0}};
        bool animateOnEnable = false;
        bool setPosOnEnabled = false;
    };

    ObjectShakeAnimation(GameObject& object, Settings settings);

    void Shake();

private:
    void Awake() override { defPos = settings.shakeObject->LocalPosition(); }
    void OnEnable() override;

    Settings settings;
    Vec2 defPos{0};
    RoutineHandle shake;
};

}  // namespace game::shop
