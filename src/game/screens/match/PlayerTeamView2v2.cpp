/*
 * Shows a turn's remaining time as a filled image and a number, and stops the ticking sound when
 * disabled.
 */
#include "game/screens/match/PlayerTeamView2v2.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"

namespace game::screens {

void PlayerTeamView2v2::SetTime(float shareLeft, float turnSeconds) {
    timerFillImage.SetFill(shareLeft);
    // The cast drops the fraction: half of a 15-second turn shows 7.
    timerText.SetNumber(static_cast<int>(Clamp01(shareLeft) * turnSeconds));
}

void PlayerTeamView2v2::OnEnable() {
    const auto& assets = *core::AssetManager::Instance;
    backGroundImage.SetColor(assets.GetColor(assets.bgColors));
}

void PlayerTeamView2v2::OnDisable() {
    core::SoundManager::StopClockTickingSFX();
}

}  // namespace game::screens
