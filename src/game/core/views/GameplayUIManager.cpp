/*
 * Builds the match screen with its popups and gives the rest of the match one place to reach them,
 * through the static `Instance`. The constructor creates the views, and `Awake` then publishes the
 * instance, starts the match music and prepares the chat panel. After that the class mostly
 * forwards: incoming chat goes to the match screen unless the player ignores it, and the end of a
 * game closes the popups that could cover the result.
 */
#include "game/core/views/GameplayUIManager.h"

#include "game/board/striker/AimDemonstration.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/online/views/NetErrorView.h"
#include "game/online/views/ReconnectingView.h"
#include "game/physics/tuning/PhysicsSettingsView.h"
#include "game/screens/dialogs/QuitView.h"
#include "game/screens/match/ChatView.h"
#include "game/screens/match/GameOverView.h"
#include "game/screens/match/GamePauseView.h"
#include "game/screens/match/GamePlayBackground.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/OptionsView.h"
#include "game/screens/match/PlayerTeamView.h"
#include "game/screens/match/PucksPointInfoPanel.h"
#include "game/screens/profile/PlayerProfileView.h"

namespace game::core {

GameplayUIManager::GameplayUIManager(GameObject& object) : Component(object) {
    object.Spawn<screens::GamePlayBackground>();
    gameplayView = object.Spawn<screens::GameplayView>();
    // This panel is not spawned from a layout of its own: it is added to an item inside the match
    // screen, so `gameplayView` must exist first.
    panelPucksPoints = gameplayView->gameObject.Find("panelPucksPoints").Add<screens::PucksPointInfoPanel>();
    gameOverView = object.Spawn<screens::GameOverView>();
    gamePauseView = object.Spawn<screens::GamePauseView>();
    panelOptionsView = object.Spawn<screens::OptionsView>();
    panelChatView = object.Spawn<screens::ChatView>();
    quitView = object.Spawn<screens::QuitView>(screens::QuitView::Leaves::Match);
    netErrorView = object.Spawn<online::NetErrorView>();
    reconnectingView = object.Spawn<online::ReconnectingView>();
    trajAnim = object.Spawn<board::AimDemonstration>();
    // Outside developer mode the reference stays empty, so code that uses `settingsView` must test
    // it first.
    if (Utility::IsDeveloperMode()) settingsView = object.Spawn<physics::PhysicsSettingsView>();
}

void GameplayUIManager::Awake() {
    Instance = this;
    SoundManager::PlayGameplayMusic();
    panelChatView->InitChatData();
}

// The profile popup belongs to `CommonUIManager`, not to this object, so it needs its own line
// here. A new match popup that may be open when the game ends has to be added to this list.
void GameplayUIManager::CloseAllPanelsOnGameOver() {
    gamePauseView->HideView();
    panelOptionsView->HideView();
    panelChatView->HideView();
    quitView->HideView();
    CommonUIManager::Instance->panelPlayerProfileView->HideView();
}

void GameplayUIManager::OnChatReceive(int chatIndex) {
    // No sender comes with the line, so it goes to the fixed index 1 of the one-against-one team
    // views.
    if (!DataManager::Instance->IgnoreChatMessage) gameplayView->playerTeamViews1v1.at(1)->ShowMessage(chatIndex, 0);
}

void GameplayUIManager::OnChatReceive(int chatIndex, int playerId) {
    if (!DataManager::Instance->IgnoreChatMessage) gameplayView->ShowMessage(chatIndex, playerId);
}

void GameplayUIManager::OnResetSprite() {
    trajAnim->Stop();
}

}  // namespace game::core
