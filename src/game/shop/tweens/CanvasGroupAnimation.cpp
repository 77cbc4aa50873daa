/*
 * Fades a canvas group along a curve, once or in a loop with pauses.
 */
#include "game/shop/tweens/CanvasGroupAnimation.h"

namespace game::shop {

void CanvasGroupAnimation::OnEnable() {
    if (settings.animateOnEnable) PlayAnimation();
}

Routine CanvasGroupAnimation::Fade() {
    while (true) {
        co_await Tween(settings.speed, [this](float progress) {
            canvasGroup.SetAlpha(
                LerpUnclamped(settings.startAlpha, settings.endAlpha, settings.alphaCurve.Evaluate(progress)));
        });
        // Each further pass starts again at startAlpha; it does not fade back.
        if (!settings.loop) break;
        co_await Seconds(settings.loopWaitTime);
    }
}

}  // namespace game::shop
