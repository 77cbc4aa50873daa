/*
 * Hands the shared settings to the frame tween and, on reset, shows the resting colour and sets
 * the progress back to 0.
 */
#include "game/shop/tweens/ColorLerpWithCurve.h"

namespace game::shop {

ColorLerpWithCurve::ColorLerpWithCurve(GameObject& object, const Settings& settings)
    : FrameTween(object, settings.startsEnabled),
      colors(settings.colors),
      onDisableColorPosition(settings.onDisableColorPosition) {
    Configure(settings);
}

void ColorLerpWithCurve::Reset() {
    // The position goes through the animation curve first, so it is a point in the pass and not
    // directly one on the gradient.
    Apply(onDisableColorPosition);
    Rewind();
}

}  // namespace game::shop
