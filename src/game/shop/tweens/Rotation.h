#pragma once

#include "game/Game.h"

namespace game::shop {

/// Keeps its object turning.
class Rotation : public Component {
public:
    struct Settings {
        /// 1 is counter-clockwise and -1 clockwise.
        float direction = 1;
        /// Degrees per second.
        float speed = 0;
    };

    Rotation(GameObject& object, Settings settings) : Component(object), settings(settings) {}

private:
    void Update() override {
        const float turn = settings.direction * settings.speed * Time::DeltaTime();
        gameObject.SetLocalRotation(std::fmod(gameObject.LocalRotation() + turn, 360.0f));
    }

    Settings settings;
};

}  // namespace game::shop
