/*
 * Colours a ring by the share that is left of it, and fades it out on request. The share comes in
 * through SetFill, while Update only reads it and leaves the colour alone during a fade.
 */
#include "game/screens/match/TurnIndicator.h"

namespace game::screens {
namespace {

constexpr float kFreshShare = 0.97f;
constexpr float kTintRate = 5;
constexpr float kBlinksPerSecond = 3;
constexpr float kDimmestBlink = 0.25f;
constexpr float kHideSeconds = 0.5f;

}  // namespace

void TurnIndicator::ShowView() {
    // A fade still running would go on lowering the fill that is set next.
    hiding.Stop();
    SetFill(1);
}

void TurnIndicator::HideView() {
    Restart(hiding, Hide());
}

void TurnIndicator::Update() {
    tempTimer += Time::DeltaTime();
    const float fill = turnIndicatorImage.GetFill();
    if (fill == 0 || hiding.IsRunning()) return;

    const float tint = kTintRate * Time::DeltaTime();
    if (fill > kFreshShare) {
        // Set at once, not blended, to replace the transparent colour a finished fade leaves.
        turnIndicatorImage.SetColor(kWhite);
    } else if (fill > kLowShare) {
        turnIndicatorImage.SetColor(Lerp(turnIndicatorImage.GetColor(), kRunningColor, tint).WithAlpha(1));
    } else {
        // The phase wraps three times a second.
        const float blink = ease::Pulse().Evaluate(std::fmod(tempTimer * kBlinksPerSecond, 1.0f));
        turnIndicatorImage.SetColor(Lerp(kWhite, kRed, tint).WithAlpha(Lerp(1.0f, kDimmestBlink, blink)));
    }
}

Routine TurnIndicator::Hide() {
    const float startFill = turnIndicatorImage.GetFill();
    const Color color = turnIndicatorImage.GetColor();
    co_await Tween(kHideSeconds, [&](float t) {
        turnIndicatorImage.SetColor(color.WithAlpha(1 - t));
        SetFill(startFill * (1 - t));
    });
}

}  // namespace game::screens
