/*
 * Supplies the sizes that FrameTween's curve values are blended between. A profile sets both the
 * base's timing and the three sizes kept here.
 */
#include "game/shop/tweens/AnimateScaleWithCurve.h"

namespace game::shop {

AnimateScaleWithCurve::AnimateScaleWithCurve(GameObject& object, const Settings& settings, bool startsEnabled,
                                             std::vector<ScaleAnimationProfiles> profiles)
    : FrameTween(object, startsEnabled, Timing::Unscaled), scaleAnimationProfiles(std::move(profiles)) {
    Use(settings);
}

void AnimateScaleWithCurve::Animate() {
    SetEnabled(true);
    // Shows the start size at once, without waiting for the first curve value.
    gameObject.SetLocalScale(startSize);
}

// Runs on disabling too, so Stop leaves the object at onDisableSize.
void AnimateScaleWithCurve::Reset() {
    gameObject.SetLocalScale(onDisableSize);
    Rewind();
}

void AnimateScaleWithCurve::Use(const ScaleAnimationProfiles& profile) {
    Configure(profile);
    startSize = profile.startSize;
    endSize = profile.endSize;
    onDisableSize = profile.onDisableSize;
}

}  // namespace game::shop
