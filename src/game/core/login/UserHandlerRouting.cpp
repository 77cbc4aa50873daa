/*
 * Decides what the player sees once the room data has arrived: a saved match, the first-time
 * guide, a first match against a bot, or the menu. Flags set when a match ends are read later by
 * OpenMenu, which picks the screen to return to. Rejoining loads the gameplay scene first and only
 * then contacts the room or restores the bot match, and a failed rejoin of a room loads the UI
 * scene.
 */
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/challenge/tutorial/OnboardingView.h"
#include "game/core/EventManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/UIManager.h"
#include "game/friends/ChallengeView.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/views/ReconnectingView.h"
#include "game/rules/variants/DiscPoolCarromGame.h"
#include "game/screens/dialogs/RateUsView.h"
#include "game/screens/matchmaking/FindingOpponentAnimationFx.h"
#include "game/screens/menu/MainView.h"

namespace game::core {
namespace {

constexpr int kGamesBeforeRating = 7;
constexpr float kRejoinRetryDelay = 1;

bool HasSavedBotMatch() {
    return GameManager::Instance->offlineAIGameMode->IsOnlineBotRejoin();
}

bool HasSavedRoom() {
    return !DataManager::Instance->RoomName.Get().empty();
}

void AskForRatingAfterWin() {
    DataManager& data = *DataManager::Instance;
    const ZaridePlayerData& record = data.zaridePlayerData;
    // The newest result is at the back of the list, and 1 marks a win. The empty check must come
    // first, since back() needs an element.
    const bool hasJustWon = !record.lastPlayedGames.empty() && record.lastPlayedGames.back() == 1;
    // Seven games are not yet enough: the question can first appear with totalGames at 8, after a
    // win, and the stored flag keeps it from appearing twice.
    if (record.totalGames <= kGamesBeforeRating || data.IsRateusPopupShown || !hasJustWon) return;
    UIManager::Instance->panelRateUsView->ShowView();
    data.IsRateusPopupShown = true;
}

}  // namespace

void UserHandler::OnGetRoomDataResult() {
    // Without a UIManager there is no screen to route to, and isSessionStart keeps its value for a
    // later call.
    if (!UIManager::Instance) return;
    ai::RankCalculator::Instance->CalculateRankData();
    // A saved match outranks everything else, even the first-time guide, so an interrupted match
    // is taken up before any menu opens.
    if (HasSavedRoom() || HasSavedBotMatch()) {
        OnRejoin();
    } else if (DataManager::Instance->IsFirstTime()) {
        StartFTUE();
    } else {
        if (isSessionStart) ShowPopups(true);
        LoadingPercentage::Shared().Finish();
        // The check for rooms protects StartMatchMakingWithEasyBot, which takes the front of the
        // list.
        if (GameManager::Instance->isFromTutorialScene && !RoomManager::Instance->rooms.empty()) {
            StartMatchMakingWithEasyBot();
        } else {
            OpenMenu();
            ShowHeldNotice();
        }
    }
    // Cleared on each route above, so a session that began with a rejoin does not show the
    // session-start pop-ups later.
    isSessionStart = false;
}

void UserHandler::OpenMenu() {
    GameManager& game = *GameManager::Instance;
    EventManager::RaiseOnUpdatePlayerData();
    if (game.isStartMatchMakingWithFriend) {
        friends::ChallengeView::StartFriendChallenge();
    } else if (std::exchange(isPanelToEnable, false)) {
        game.OpenRoomSelectionScreen(carromGameMode, is2v2);
        // The rating question gives way to any pop-up that was shown, so the two do not stack.
        if (!ShowPopups(false)) AskForRatingAfterWin();
    } else {
        UIManager::Instance->panelMainView->ShowView();
        if (isPopupToShow) ShowPopups(false);
        CheckForNoADSPopUp();
    }
    game.isStartMatchMakingWithFriend = false;
}

void UserHandler::CheckAndSetPanelToEnable(CarromGame carromGame) {
    const GameManager& game = *GameManager::Instance;
    // IsOnlineGame reads the current mode, so this has to run while the finished match is still
    // the current one. Matches against invented opponents count as online here.
    if (!game.IsOnlineGame()) return;
    if (game.matchMode == MatchMode::FRIENDLY_MATCH) {
        isPopupToShow = true;
        return;
    }
    // The variant and team size are copied now, because OpenMenu needs them after the match has
    // been left.
    isPanelToEnable = true;
    carromGameMode = carromGame;
    is2v2 = game.gameType == GameType::TwoVsTwo;
}

void UserHandler::StartFTUE() {
    LoadingPercentage::Shared().Finish();
    EventManager::RaiseOnUpdatePlayerData();
    UIManager::Instance->panelMainView->ShowView();
    challenge::OnboardingView& pointer = *UIManager::Instance->panelOnboardingView;
    pointer.ShowView();
    pointer.ShowDiscPoolModeParent();
}

void UserHandler::LoadTutorial() {
    GameManager::Instance->isFromTutorialScene = true;
    GameManager::Instance->StartTutorial();
}

void UserHandler::StartMatchMakingWithEasyBot() {
    GameManager& game = *GameManager::Instance;
    game.gameType = GameType::OneVsOne;
    game.currentCarromGame = game.discPoolCarromGame;
    // Needs at least one room; the caller has checked that.
    game.currentSelectedRoom = RoomManager::Instance->rooms.front();
    game.coinCount = game.currentSelectedRoom->GetPucks();
    game.offlineAIGameMode->isMyFirstTurn = true;
    UIManager::Instance->panelFindingOpponentView->ShowFirstMatch();
}

void UserHandler::OnRejoin() {
    // Both records are read afresh, so a delayed retry does nothing if they were cleared in the
    // meantime. The overlay is not completed for a room, since OnRejoinResult decides how it ends;
    // a bot match needs no such answer and completes it.
    if (HasSavedRoom()) {
        GameManager::Instance->LoadGameplaySceneForOnline(Bind(this, &UserHandler::RejoinSavedRoom), false);
    } else if (HasSavedBotMatch()) {
        GameManager::Instance->LoadGameplaySceneForOnline(
            [] { GameManager::Instance->offlineAIGameMode->StartRejoinGame(); }, true);
    }
}

void UserHandler::RejoinSavedRoom() {
    online::NetworkManager& manager = *online::NetworkManager::Instance;
    // The network must be chosen before the next line uses it.
    manager.SetNetwork(manager.punNetwork);
    manager.network->RejoinGame(Bind(this, &UserHandler::OnRejoinResult));
    // GameManager::RejoinOnlineGame hides this view again, once the snapshot has been restored.
    GameplayUIManager::Instance->reconnectingView->ShowView();
}

void UserHandler::OnRejoinResult(bool isSuccess) {
    if (isSuccess) {
        LoadingPercentage::Shared().StartReveseLoadAnimation();
    } else {
        GameManager::Instance->LoadUIScene();
    }
}

void UserHandler::WaitForSomeTimeToRejoinGame() {
    Invoke(kRejoinRetryDelay, [this] { OnRejoin(); });
}

}  // namespace game::core
