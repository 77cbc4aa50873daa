/*
 * Fades a sprite's alpha out and back in by small steps, in a coroutine that repeats until it is
 * stopped and leaves the alpha wherever the stop caught it.
 */
#include "game/shop/tweens/ColorLerpAnimation.h"

namespace game::shop {
namespace {

constexpr int kSteps = 20;
constexpr float kStepSeconds = 0.05f;
constexpr float kDarkSeconds = 0.5f;

}  // namespace

void ColorLerpAnimation::Start() {
    isAnimate = false;
    sprite->color.a = 0;
}

void ColorLerpAnimation::StartAnimation() {
    isAnimate = true;
    StartCoroutine(Blink());
}

void ColorLerpAnimation::StopAnimation() {
    isAnimate = false;
    StopAllCoroutines();
}

Routine ColorLerpAnimation::Blink() {
    while (isAnimate) {
        for (int step = kSteps; step >= 0; --step) {
            sprite->color.a = float(step) / kSteps;
            co_await Seconds(kStepSeconds);
        }
        sprite->gameObject.SetActive(true);
        co_await Seconds(kDarkSeconds);
        // Starts at 1 because the loop above has already shown alpha 0; the values run 0.05, 0.1
        // and so on up to 1.
        for (int step = 1; step <= kSteps; ++step) {
            sprite->color.a = float(step) / kSteps;
            co_await Seconds(kStepSeconds);
        }
        co_await NextFrame();
    }
}

}  // namespace game::shop
