/*
 * Brings a card in with a single tween that drives its position, glow and opacity together,
 * restarted at each Play.
 */
#include "game/shop/reveal/CardRevealGlowAnimation.h"

#include "game/core/SoundManager.h"

namespace game::shop {
namespace {

constexpr float kSeconds = 0.45f;
/// How far below its slot a card starts.
constexpr float kHeight = 110;
constexpr float kFadeInShare = 0.3f;

}  // namespace

void CardRevealGlowAnimation::Play() {
    Restart(animation, Animate());
    core::SoundManager::PlayUICardAwardSFX();
}

Routine CardRevealGlowAnimation::Animate() {
    co_await Tween(kSeconds, [this](float t) {
        // The offset is -110 at t = 0, rises slightly above the slot and settles at 0.
        gameObject.SetLocalPosition({0, kHeight * (ease::OutBack().Evaluate(t) - 1)});
        glow.SetColor(kWhite.WithAlpha(ease::Pulse().Evaluate(t)));
        canvasGroup.SetAlpha(t / kFadeInShare);
    });
}

}  // namespace game::shop
