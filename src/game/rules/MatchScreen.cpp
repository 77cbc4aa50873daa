/*
 * Passes what a match wants shown on to the views of the GameplayUIManager and drops the request
 * when they are gone. Every public function asks Hud() afresh, so no view pointer is kept across a
 * change of scene. Panels that hang directly on the manager are reached under the same check,
 * because a view from Hud() implies a manager.
 */
#include "game/rules/MatchScreen.h"

#include "game/board/input/SliderCustom.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/screens/match/GameOverView.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/InGameMessageView.h"
#include "game/screens/match/PlayerTeamView.h"
#include "game/screens/match/PlayerTeamView2v2.h"
#include "game/screens/match/PopupGameplayMassage.h"
#include "game/screens/match/PucksPointInfoPanel.h"

namespace game::rules::MatchScreen {
namespace {

using core::GameplayUIManager;

// Null when either the manager or its gameplay view is missing; the callers test this one result
// for both cases.
screens::GameplayView* Hud() {
    return GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.Get() : nullptr;
}

// Needs a live GameManager, unlike Hud(), and is called here after the Hud() check.
bool IsTwoVsTwo() {
    return core::GameManager::Instance->gameType == core::GameType::TwoVsTwo;
}

}  // namespace

void ActivateLayout() {
    if (Hud()) IsTwoVsTwo() ? Hud()->ActivateFor2v2() : Hud()->ActivateFor1v1();
}

// Null without a match screen, so the caller has to cope with a team that has no panel. An index
// outside the list throws.
screens::PlayerTeamView* TeamPanel(int index) {
    return Hud() ? Hud()->playerTeamViews.at(index).Get() : nullptr;
}

void Show() {
    if (Hud()) Hud()->ShowView();
}

void ShowPointsPanel() {
    if (Hud()) GameplayUIManager::Instance->panelPucksPoints->ShowView();
}

void ShowOwnPuck(const Sprite& puck) {
    if (Hud()) Hud()->panelInGameMessageView->ShowView("", "You are", puck, true);
}

void ShowTarget(int points) {
    if (Hud()) Hud()->panelInGameMessageView->ShowView("", points, "Score to Win", {}, true);
}

// The share runs from 1 at the start of a turn down to 0. A team whose panel is missing or
// inactive skips the whole update, including the shared 2v2 clock and the stored remaining time.
void ShowTurnTime(const PlayerTeam& team, float shareLeft, float turnSeconds) {
    if (!Hud() || !team.view || !team.view->gameObject.IsActiveInHierarchy()) return;
    team.view->SetTimer(shareLeft);
    if (IsTwoVsTwo()) Hud()->playerTeamView2V2->SetTime(shareLeft, turnSeconds);
    Hud()->remaingTurnTime = shareLeft;
}

void SetWaitingForPlayer(bool isWaiting) {
    if (Hud()) isWaiting ? Hud()->goWaitingForPlayer->ShowView() : Hud()->goWaitingForPlayer->HideView();
}

// Clears the slider's pressed flag, which ends the hold without waiting for the pointer to be
// lifted.
void ReleaseSlider() {
    if (Hud()) Hud()->strikerPowerView->sliderPower->isPointerDown = false;
}

void ShowHint(std::string_view term) {
    if (Hud()) Hud()->objPopupBox->ShowView(term);
}

void ShowFoul(std::string_view term) {
    if (Hud()) Hud()->panelInGameMessageView->ShowView("Foul", term, {}, false);
}

void UpdateScore() {
    if (Hud()) Hud()->UpdateScore();
}

void CloseAllPanels() {
    if (Hud()) GameplayUIManager::Instance->CloseAllPanelsOnGameOver();
}

void ShowWinner(const PlayerTeam& winner, bool isMeWin) {
    if (Hud()) Hud()->DisplayWinner(&winner, isMeWin);
}

// The result is what tells the caller whether to go on to the advertisement and the result screen.
bool PrepareResult() {
    if (!Hud()) return false;
    Hud()->HideView();
    GameplayUIManager::Instance->gameOverView->SetTeamData();
    return true;
}

void ShowResult(const PlayerTeam& winner) {
    if (Hud()) GameplayUIManager::Instance->gameOverView->ShowView(&winner);
}

}  // namespace game::rules::MatchScreen
