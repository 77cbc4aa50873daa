#pragma once

#include "game/Game.h"

namespace game::shop {

/// A bounce that draws the eye to its object.
class ItemAvailableAnimation : public Component {
public:
    /// One of position, rotation and scale. The effector blends from the rest pose to the animated value.
    template <class Value>
    struct Track {
        Value At(Value rest, float t) const {
            return LerpUnclamped(rest, LerpUnclamped(start, end, curve.Evaluate(t)), effector.Evaluate(t));
        }

        Value start{};
        Value end{};
        Curve curve = ease::Pulse();
        Curve effector{{0, 1}};
    };

    struct Settings {
        /// Offsets from the rest position.
        Track<Vec2> position{};
        Track<float> rotation{};
        Track<Vec2> scale{Vec2(1), Vec2(1)};
        /// The seconds that a cycle takes.
        float speed = 1;
        float loopWaitTime = 1;
        bool animateOnEnable = true;
        bool loop = true;
    };

    ItemAvailableAnimation(GameObject& object, Settings settings) : Component(object), settings(std::move(settings)) {}

    /// For a hand that shows where to tap.
    static Settings Tapping();

    void PlayAnimation();
    void StopAnimation();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    Routine Animate();
    void Pose(float t);

    Settings settings;
    Vec2 defaultPosition{0};
    float defaultRotation = 0;
    Vec2 defaultScale{1};
};

}  // namespace game::shop
