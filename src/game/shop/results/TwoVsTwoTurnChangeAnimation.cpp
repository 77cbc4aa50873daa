/*
 * Fades a seat between dim and lit by tweening one value through SetValues. In and Out switch the
 * turn indicator off and choose the fill colour before their tween starts, because SetValues
 * reapplies that colour with a new alpha at each step.
 */
#include "game/shop/results/TwoVsTwoTurnChangeAnimation.h"

#include "game/screens/match/TurnIndicator.h"

namespace game::shop {
namespace {

constexpr float kInSeconds = 0.35f;
constexpr float kOutSeconds = 0.3f;
constexpr float kDimScale = 0.88f;
constexpr Color kDimPicture = Color::Hex(0x9AA8AD);
constexpr Color kLitBackground = Color::Hex(0xFFD35C);

}  // namespace

TwoVsTwoTurnChangeAnimation::TwoVsTwoTurnChangeAnimation(GameObject& object, screens::TurnIndicator& turnIndicator)
    : Component(object), turnIndicator(turnIndicator) {
    SetValues(0);
}

void TwoVsTwoTurnChangeAnimation::SetValues(float t) {
    activeBg.SetColor(kLitBackground.WithAlpha(t));
    playerImage.SetColor(Lerp(kDimPicture, kWhite, t));
    fill.SetColor(litFillColor.WithAlpha(t));
    // OutBack overshoots 1 before settling, and the unclamped lerp lets the profile swell past
    // full size.
    playerProfile->SetLocalScale(LerpUnclamped(kDimScale, 1.0f, ease::OutBack().Evaluate(t)));
}

Routine TwoVsTwoTurnChangeAnimation::In() {
    turnIndicator->SetEnabled(false);
    // Must be read before the tween, whose steps overwrite the fill's colour.
    litFillColor = fill.GetColor();
    activeBg.SetActive(true);
    co_await Tween(kInSeconds, [this](float t) { SetValues(t); });
    turnIndicator->SetEnabled(true);
}

Routine TwoVsTwoTurnChangeAnimation::Out() {
    turnIndicator->SetEnabled(false);
    litFillColor = screens::TurnIndicator::kRunningColor;
    co_await Tween(kOutSeconds, [this](float t) { SetValues(1 - t); });
    activeBg.SetActive(false);
}

}  // namespace game::shop
