/*
 * Turns a picture from its present angle over time, drawing the direction once per call.
 */
#include "game/board/effects/Spin.h"

namespace game::board {

Routine Spin(Ref<GameObject> picture, float seconds, float degrees, bool isAdd) {
    const float from = picture->LocalRotation();
    if (Random::Range(0.0f, 100.0f) < 50) degrees = -degrees;
    // From 10 with 90 degrees, this ends at 100 or -80 with isAdd, and at 90 or -90 without.
    const float to = isAdd ? from + degrees : degrees;
    co_await Tween(seconds, [&](float t) { picture->SetLocalRotation(Lerp(from, to, t)); });
}

}  // namespace game::board
