/*
 * Turns one curve value into the four numbers of the image's visible rectangle, and returns to a
 * chosen resting value whenever the component is disabled, also after a pass that ends by
 * disabling it.
 */
#include "game/shop/tweens/RawImageOffsetAnimation.h"

namespace game::shop {

RawImageOffsetAnimation::RawImageOffsetAnimation(GameObject& object, Settings settings)
    : FrameTween(object, settings.startsEnabled), settings(std::move(settings)) {
    Configure(this->settings);
}

void RawImageOffsetAnimation::Animate() {
    SetEnabled(true);
    // Shows the first look at once instead of waiting for the next update.
    Apply(0);
}

void RawImageOffsetAnimation::Reset() {
    Apply(settings.onDisableValue);
    Rewind();
}

void RawImageOffsetAnimation::Show(float curveValue) {
    // Not clamped, so a curve may overshoot: the range 0 to 1 gives 1.2 at a curve value of 1.2.
    const auto blend = [&](Vec2 range) { return LerpUnclamped(range.x, range.y, curveValue); };
    rawImage.Set("uvX", blend(settings.xOffset));
    rawImage.Set("uvY", blend(settings.yOffset));
    rawImage.Set("uvWidth", blend(settings.xScale));
    rawImage.Set("uvHeight", blend(settings.yScale));
}

}  // namespace game::shop
