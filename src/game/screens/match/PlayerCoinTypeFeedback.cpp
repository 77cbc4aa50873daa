/*
 * Shows the puck the player has been given, waits, then names the side that starts and hides the
 * popup.
 */
#include "game/screens/match/PlayerCoinTypeFeedback.h"

#include "game/core/AssetManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"

namespace game::screens {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void PlayerCoinTypeFeedback::Show(int puckIndex) {
    imageCoinType.SetSprite(core::AssetManager::At(core::AssetManager::Instance->tempPuckSprites, puckIndex));
    // Clears the line left by an earlier showing, because the new one is not known until the wait
    // is over.
    textTuenInfo.SetText({});
    popUpAnimation->ShowView();
    StartCoroutine(AnnounceStarter());
}

Routine PlayerCoinTypeFeedback::AnnounceStarter() {
    co_await RealSeconds(kShowSeconds);
    // The turn is read after the wait, not when the popup opens. An empty first seat counts as the
    // opponent starting.
    const rules::BasePlayer* firstSeat = core::GameManager::Instance->currentGameMode->myTeam->players.at(0);
    textTuenInfo.SetText(core::LocalizationManager::GetTranslation(
        firstSeat && firstSeat->isMyTurn ? "You Start!" : "Opponent Starts!"));
    popUpAnimation->HideView();
}

}  // namespace game::screens
