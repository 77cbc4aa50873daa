/*
 * Assembles the in-match screen and connects its buttons and panels to the match. The constructor
 * builds everything once; `ShowView` then prepares the screen for the current match.
 * `ActivateFor1v1` or `ActivateFor2v2` chooses the team panels and has to run before scores or
 * messages are shown, since `UpdateScore` and `ShowMessage` work on the chosen set. At the end
 * `DisplayWinner` puts up the banner, and while that is active the pause popup cannot be opened.
 */
#include "game/screens/match/GameplayView.h"

#include "game/board/assist/AimAssistView.h"
#include "game/board/input/InputButtonUI.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/match/BetHolder.h"
#include "game/screens/match/ChatView.h"
#include "game/screens/match/CoinPocketFeedbackView.h"
#include "game/screens/match/CoinTapMode.h"
#include "game/screens/match/GameCompleteView.h"
#include "game/screens/match/GameOverView.h"
#include "game/screens/match/GamePauseView.h"
#include "game/screens/match/InGameMessageView.h"
#include "game/screens/match/PlayerCoinTypeFeedback.h"
#include "game/screens/match/PlayerTeamView.h"
#include "game/screens/match/PlayerTeamView2v2.h"
#include "game/screens/match/PopupGameplayMassage.h"

namespace game::screens {
namespace {

using core::GameManager;
using core::GameplayUIManager;
using core::SoundManager;

// Two-on-two qualifies in each match mode, one-on-one only in the normal one. `Init` adds the
// condition that the match is online.
bool IsEnableAimAssistView() {
    const auto& game = *GameManager::Instance;
    return game.matchMode == core::MatchMode::NORMAL || game.gameType == core::GameType::TwoVsTwo;
}

// Gives an empty string both for a null team and for a team without names, so `DisplayWinner` can
// pass its argument on unchecked.
std::string GetWinnerName(const rules::PlayerTeam* team) {
    return team && !team->playerUserNames.empty() ? team->playerUserNames.front() : std::string();
}

}  // namespace

GameplayView::GameplayView(GameObject& object) : BaseView(object) {
    // Both sets of team panels are built here, whichever match follows; the two `ActivateFor`
    // methods only pick between them.
    playerTeamViews1v1 = go1v1->AddToAll<PlayerTeamView>("teamPanel");
    playerTeamViews2v2 = go2v2->AddToAll<PlayerTeamView>("teamPanel");
    playerTeamView2V2 = Find("turnClock").Add<PlayerTeamView2v2>();
    Find("betHolder").Add<BetHolder>();
    objPopupBox = Find("objPopupBox").Add<PopupGameplayMassage>();
    outOfGemsPopUp = Find("outOfGemsPopUp").Add<PopupGameplayMassage>();
    goWaitingForPlayer = Find("goWaitingForPlayer").Add<core::PopUpAnimation>(core::PopUpMotion{.canBeBack = false});

    inputButton = Find("inputButton").Add<board::InputButtonUI>();
    strikerPowerView = Find("controls").Spawn<board::StrikerPowerView>();
    aimAssistView = Find("controls").Spawn<board::AimAssistView>();

    coinPocketFeedbackView = object.Spawn<CoinPocketFeedbackView>();
    playerCoinTypeFeedback = object.Spawn<PlayerCoinTypeFeedback>();
    panelInGameMessageView = object.Spawn<InGameMessageView>();
    panelGameCompleteView = object.Spawn<GameCompleteView>();

    Button(*goPause).OnClick(this, &GameplayView::OnPause);
    Button(*goChat).OnClick(this, &GameplayView::OnChat);
    // Has to follow the creation of `inputButton`, which `AddDeveloperTools` dereferences for
    // `CoinTapMode`.
    if (core::Utility::IsDeveloperMode()) AddDeveloperTools();
}

void GameplayView::AddDeveloperTools() {
    Find("developerTools").SetActive(true);
    Find("coinTapButton").Add<CoinTapMode>(*inputButton);
    Button(Find("buttonTuning")).OnClick(this, &GameplayView::OnSettingsOpen);
    // The game manager is looked up at the press, not when the screen is built.
    Button(Find("buttonForceWin")).OnClick(this, [] { GameManager::Instance->ForceWin(); });
    Button(Find("buttonForceLost")).OnClick(this, [] { GameManager::Instance->ForceLost(); });
}

void GameplayView::ShowView() {
    goPause.SetActive(true);
    BaseView::ShowView();
    Init();
}

void GameplayView::Init() {
    const bool isOnline = GameManager::Instance->IsOnlineGame();
    remaingTurnTime = 0;
    goChat.SetActive(isOnline);
    if (isOnline && IsEnableAimAssistView()) aimAssistView->ShowView();
    ShowTitle();
}

// The room's name goes before the variant's: an online match with a selected room shows the room,
// any other match shows its variant, and with neither the title keeps the text it had.
void GameplayView::ShowTitle() {
    const auto& game = *GameManager::Instance;
    const bool hasRoom = game.IsOnlineGame() && game.currentSelectedRoom;
    // Past this line either the room or the variant is set, so the choice below cannot dereference
    // null.
    if (!hasRoom && !game.currentCarromGame) return;
    const std::string term = hasRoom ? game.currentSelectedRoom->roomName : game.currentCarromGame->GetName();
    Text(Find("textMatchTitle")).SetText(core::LocalizationManager::GetTranslation(term));
}

void GameplayView::ActivateFor1v1() {
    go1v1.SetActive(true);
    // From here on the shared list stands for the one-on-one panels, so the methods that use it
    // need no case for the match type.
    playerTeamViews = playerTeamViews1v1;
}

void GameplayView::ActivateFor2v2() {
    go2v2.SetActive(true);
    playerTeamViews = playerTeamViews2v2;
}

void GameplayView::Update() {
    if (!Input().backWentDown) return;
    const auto& views = *GameplayUIManager::Instance;
    // The result screen answers the back key itself, and a pause popup that is already open must
    // not be opened again.
    if (!views.gamePauseView->gameObject.IsActive() && !views.gameOverView->gameObject.IsActive()) OnPause();
}

void GameplayView::UpdateScore() {
    for (const auto& panel : playerTeamViews) panel->UpdateScore();
}

void GameplayView::DisplayWinner(const rules::PlayerTeam* winnerTeam, bool isMeWin) {
    // Passed on as soon as the winner is known; the booking itself happens in `GameOverView` when
    // the result screen opens.
    if (GameManager::Instance->IsOnlineGame()) core::UserHandler::Instance->NoteResult(isMeWin);
    objPopupBox->HideView();
    panelGameCompleteView->ShowView(isMeWin, GetWinnerName(winnerTeam));
    if (isMeWin) {
        SoundManager::PlayCrowdApplauseSFX();
    } else {
        SoundManager::PlayDisappointedCrowdSFX();
    }
}

// Searches the chosen panels for the player's id and shows the line at that seat. A player who is
// second in a panel's list has index 1; an id that no panel holds shows nothing.
void GameplayView::ShowMessage(int chatIndex, int playerId) {
    for (const auto& panel : playerTeamViews) {
        const auto seat = std::ranges::find(panel->players, playerId, &PlayerItemView::playerId);
        if (seat != panel->players.end())
            panel->ShowMessage(chatIndex, static_cast<int>(seat - panel->players.begin()));
    }
}

// Both the pause button and the back key end here, so the check on the banner covers them
// together.
void GameplayView::OnPause() {
    // Leaving from the pause popup would book a match that is already won as a loss.
    if (panelGameCompleteView->gameObject.IsActive()) return;
    SoundManager::PlayButtonSFX();
    GameplayUIManager::Instance->gamePauseView->ShowView();
}

void GameplayView::OnChat() {
    SoundManager::PlayButtonSFX();
    GameplayUIManager::Instance->panelChatView->ShowView();
}

void GameplayView::OnSettingsOpen() {
    // Stops the clock before the settings open, so that time spent there is not taken from the
    // turn.
    GameManager::Instance->currentGameMode->SetTimerPause(true);
    GameplayUIManager::Instance->settingsView->ShowView();
}

}  // namespace game::screens
