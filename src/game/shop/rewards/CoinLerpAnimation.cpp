#include "game/shop/rewards/CoinLerpAnimation.h"

namespace game::shop {

void CoinLerpAnimation::SetNumbers(int start, int end, float seconds, float delay) {
    startNumber = start;
    endNumber = end;
    duration = seconds;
    StartCoroutine(Count(delay));
}

Routine CoinLerpAnimation::Count(float delay) {
    // Written every frame, since the text's owner may already have put the new balance there.
    if (delay > 0) co_await Tween(delay, [this](float) { numberText.SetNumber(startNumber); });
    co_await Tween(duration, [this](float progress) {
        const double share = progress < 1 ? Clamp01(anim.Evaluate(progress)) : 1;
        numberText.SetNumber(static_cast<std::int64_t>(std::lerp(double(startNumber), double(endNumber), share)));
    });
}

}  // namespace game::shop
