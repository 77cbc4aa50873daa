#pragma once

#include "game/shop/tweens/FrameTween.h"

namespace game::shop {

struct ScaleAnimationProfiles {
    Vec2 startSize{0};
    Vec2 endSize{1};
    float speed = 1;
    Curve animationCurve = ease::Linear();
    bool useLoop = false;
    Vec2 onDisableSize{1};
    bool disableScriptAfterAnimation = true;
};

/// Scales its own object, even while game time stands still.
class AnimateScaleWithCurve : public FrameTween {
public:
    using Settings = ScaleAnimationProfiles;

    /// With `startsEnabled` off it waits for `Animate`. The profiles are those that `SetProfile` chooses from.
    AnimateScaleWithCurve(GameObject& object, const Settings& settings, bool startsEnabled = true,
                          std::vector<ScaleAnimationProfiles> profiles = {});

    void Animate();
    void Stop() { SetEnabled(false); }
    void SetProfile(int index) { Use(scaleAnimationProfiles.at(index)); }
    void Reset();

private:
    void OnDisable() override { Reset(); }
    void Show(float curveValue) override { gameObject.SetLocalScale(LerpUnclamped(startSize, endSize, curveValue)); }
    void Use(const ScaleAnimationProfiles& profile);

    std::vector<ScaleAnimationProfiles> scaleAnimationProfiles;
    Vec2 startSize{0};
    Vec2 endSize{1};
    Vec2 onDisableSize{1};
};

}  // namespace game::shop
