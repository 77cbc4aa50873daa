/*
 * Cycles a colour in an endless routine that is started on request or on enabling, and puts the
 * start colour back when stopped.
 */
#include "game/shop/tweens/UIImageColorLerpAnimation.h"

#include "engine/render/Renderer.h"

namespace game::shop {

void UIImageColorLerpAnimation::OnEnable() {
    if (settings.isOnEnable) PlayAnimation();
}

void UIImageColorLerpAnimation::PlayAnimation() {
    // A call during a run changes nothing. The second test allows a new start when the routine has
    // ended but its handle is still held.
    if (!lerpCoroutine || !lerpCoroutine->IsRunning()) lerpCoroutine = StartCoroutine(Loop());
}

void UIImageColorLerpAnimation::StopAnimation() {
    // Without a handle nothing was played, so the object's colour is left alone.
    if (!lerpCoroutine) return;
    lerpCoroutine->Stop();
    lerpCoroutine.reset();
    SetColor(settings.animationStartColor);
}

Routine UIImageColorLerpAnimation::Loop() {
    float progress = 0;
    while (true) {
        SetColor(
            Lerp(settings.animationStartColor, settings.animationEndColor, settings.animationCurve.Evaluate(progress)));
        progress += Time::DeltaTime() / settings.animationTime;
        co_await NextFrame();
        // Exactly 1 is still shown. With a time of 2 and frames of 0.5 seconds, progress goes 0,
        // 0.25, 0.5, 0.75, 1 and then back to 0.
        if (progress > 1) progress = 0;
    }
}

void UIImageColorLerpAnimation::SetColor(Color color) {
    if (auto* sprite = gameObject.Get<SpriteRenderer>()) {
        sprite->color = color;
    } else {
        Image(gameObject).SetColor(color);
    }
}

}  // namespace game::shop
