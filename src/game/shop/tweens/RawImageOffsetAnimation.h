#pragma once

#include "game/shop/tweens/FrameTween.h"

namespace game::shop {

/// Slides and zooms the part of its sprite that an Art item shows.
class RawImageOffsetAnimation : public FrameTween {
public:
    /// Each `Vec2` is a (from, to) pair, in shares of the sprite.
    struct Settings {
        Vec2 xOffset{0, 0};
        Vec2 yOffset{0, 0};
        Vec2 xScale{1, 1};
        Vec2 yScale{1, 1};
        float speed = 1;
        Curve animationCurve = ease::Linear();
        bool useLoop = false;
        float onDisableValue = 1;
        bool disableScriptAfterAnimation = true;
        /// When off, it waits for `Animate`.
        bool startsEnabled = true;
    };

    RawImageOffsetAnimation(GameObject& object, Settings settings);

    void Animate();
    void Stop() { SetEnabled(false); }
    void Reset();

    Event<> afterAnimaton;

private:
    void OnDisable() override { Reset(); }
    void Show(float curveValue) override;
    void OnFinished() override { afterAnimaton.Raise(); }

    Settings settings;
    Image rawImage{gameObject};
};

}  // namespace game::shop
