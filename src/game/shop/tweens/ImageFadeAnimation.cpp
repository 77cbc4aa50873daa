/*
 * Fades an image's alpha along a curve; the tint is read once at the start, so a colour set during
 * the fade is overwritten by the next step.
 */
#include "game/shop/tweens/ImageFadeAnimation.h"

namespace game::shop {

void ImageFadeAnimation::Animate(float startAlpha, float endAlpha) {
    Restart(fade, Tween(settings.fadeSpeed, [this, startAlpha, endAlpha, tint = image.GetColor()](float progress) {
                image.SetColor(tint.WithAlpha(Lerp(startAlpha, endAlpha, settings.curve.Evaluate(progress))));
            }));
}

}  // namespace game::shop
