/*
 * Runs the pause popup and carries out the decision to quit. Leaving takes two steps: `OnLeave`
 * only swaps the popup for the quit dialog, and `Leave` does the work after the player confirms.
 * `Leave` books the loss if the match was online when the popup opened, then disconnects from the
 * room or goes home through the game mode, and finally resets that mode's data.
 */
#include "game/screens/match/GamePauseView.h"

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/screens/dialogs/QuitView.h"
#include "game/screens/match/GameCompleteView.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/OptionsView.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::screens {

using core::GameManager;
using core::GameplayUIManager;

GamePauseView::GamePauseView(GameObject& object) : MatchPopup(object) {
    Button(Find("buttonClose")).OnClick(this, &GamePauseView::OnResume);
    Button(Find("buttonResume")).OnClick(this, &GamePauseView::OnResume);
    Button(Find("buttonOptions")).OnClick(this, &GamePauseView::OnOptions);
    Button(Find("buttonLeave")).OnClick(this, &GamePauseView::OnLeave);
}

void GamePauseView::ShowView() {
    // Stored before the popup shows, because `Leave` runs later and relies on this value.
    isOnline = GameManager::Instance->IsOnlineGame();
    MatchPopup::ShowView();
}

void GamePauseView::OnResume() {
    core::SoundManager::PlayButtonSFX();
    OnClose();
}

void GamePauseView::OnOptions() {
    OnClose();
    GameplayUIManager::Instance->panelOptionsView->ShowView();
}

void GamePauseView::OnLeave() {
    GameplayUIManager::Instance->quitView->ShowView();
    HideView();
}

void GamePauseView::Leave() {
    // The quit dialog can still be pressed while it closes, after the match has been decided or left.
    if (GameplayUIManager::Instance->gameplayView->panelGameCompleteView->gameObject.IsActive()) return;
    // `exchange` sets the flag and returns its old value, so the first call passes and a second
    // press returns here without booking another loss.
    if (std::exchange(hasLeft, true)) return;
    core::SoundManager::PlayButtonSFX();

    auto& game = *GameManager::Instance;
    auto& data = *core::DataManager::Instance;
    // Held in a local so that `ResetData` at the end reaches this mode even if going home changes
    // the current one.
    const Ref<rules::BaseGameMode> controller = game.currentGameMode;
    // Reading the flag also clears it, so the event is logged once and not again for a later
    // match.
    if (std::exchange(game.isFromTutorialScene, false))
        services::FlurryManager::LogEvent("First_Match_Result", {{"result", "Abd"}});
    if (isOnline) core::UserHandler::Instance->AddGameDataToVavaduZozudud(false);

    if (isOnline && game.IsPureOnlineGame()) {
        // Cleared before the disconnect, so the record is already gone when anything reacts to the
        // lost connection.
        online::PunNetwork::ClearRejoinRecord();
        online::NetworkManager::Instance->punNetwork->Disconnect();
    } else {
        if (isOnline && game.IsFakeOnlineGame()) data.OnlineAIGameData = std::string();
        controller->HomeFromGamePauseView();
    }
    controller->ResetData();
}

}  // namespace game::screens
