/*
 * Shows the popup for a friend's challenge or for a friend's answer to one, and acts on the
 * player's choice. The terms of the match lie in UserHandler's challengerModel: showing a
 * challenge or an acceptance stores them there, and playing reads them back. Playing first checks
 * the entry coins, then leaves a running game or sets up GameManager and opens the friendly match
 * panel. Of challenger and response, the one that is set tells which kind of popup is open.
 */
#include "game/friends/ChallengeView.h"

#include "engine/scene/Scenes.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/core/AssetManager.h"
#include "game/core/Constants.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/friends/FriendOnlineView.h"
#include "game/friends/FriendlyMatchView.h"
#include "game/friends/SocketManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/variants/BlackAndWhiteCarromGame.h"
#include "game/rules/variants/DiscPoolCarromGame.h"
#include "game/rules/variants/FreeStyleCarromGame.h"

namespace game::friends {
namespace {

using core::DataManager;
using core::GameManager;
using core::LocalizationManager;
using core::UserHandler;

const core::RoomModel& RoomAt(int index) {
    return *core::RoomManager::Instance->rooms.at(index);
}

bool IsGameplayScene() {
    return Scenes::Active().buildIndex == core::Constants::kGameplaySceneIndex;
}

// The toast is optional, so it is tested before use.
void HideToast() {
    if (const auto& toast = core::CommonUIManager::Instance->panelFriendOnlineView) toast->HideView();
}

}  // namespace

ChallengeView::ChallengeView(GameObject& object) : BaseView(object) {
    buttonPlayNow.OnClick(this, &ChallengeView::OnPlayNow);
    buttonWaitFor2Mins.OnClick(this, [this] { RejectOrHoldRequest(ChallengeResponse::WAITFOR2MINS); });
    Button(Find("buttonClose")).OnClick(this, [this] { RejectOrHoldRequest(ChallengeResponse::REJECTED); });
}

// A challenge that arrives during matchmaking is dropped before anything is stored, which keeps
// the terms of the match being arranged intact.
void ChallengeView::ShowView(const ChallengerModel& challenge) {
    if (GameManager::Instance->gameState == core::GameState::MATCHMAKING) return;
    BaseView::ShowView();
    HideToast();
    EnableButtons(true, true);
    challenger = challenge;
    // Clears an earlier answer, so that the buttons act on this challenge.
    response.reset();
    ChallengerModel& stored = UserHandler::Instance->challengerModel;
    stored = challenge;
    // The player's own id is filled in on the stored copy only; the member challenger keeps the
    // challenge as it came.
    stored.receiver = DataManager::Instance->playerData.facebookId;
    ShowFriend(challenge.challenger);
    const std::string room = LocalizationManager::GetTranslation(RoomAt(challenge.roomIndex).roomName);
    textMessage.SetText(LocalizationManager::GetTranslation("Sent you challenge in", "{ROOM}", room));
    // The popup may still be closing from its last use, so that is called off before it is shown
    // again.
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
}

// During matchmaking no popup opens. An answer for another room is ignored, a refusal or a request
// to wait goes to the match panel, and an acceptance changes nothing here.
void ChallengeView::ShowView(const ResponseModel& answer, const ChallengerModel& terms) {
    Log::Info("Challenge answer: {}", base::ToJson(answer));
    const auto result = static_cast<ChallengeResponse>(answer.res);
    if (GameManager::Instance->gameState == core::GameState::MATCHMAKING) {
        if (UserHandler::Instance->challengerModel.roomName != answer.roomName) return;
        if (result == ChallengeResponse::REJECTED) ShowOpponentRejectMessage("Can't Play Right Now!");
        if (result == ChallengeResponse::WAITFOR2MINS) ShowOpponentRejectMessage("Requested you to wait for 2 mins");
        return;
    }
    BaseView::ShowView();
    HideToast();
    EnableButtons(true, true);
    // With no challenge set, RejectOrHoldRequest knows that this popup shows an answer.
    challenger.reset();
    response = answer;
    ShowFriend(answer.receiver);
    if (result == ChallengeResponse::ACCEPTED) {
        textMessage.SetText(LocalizationManager::GetTranslation("Challenge Accepted"));
        // Only an acceptance replaces the stored terms, which OnPlayNow will read. The wait button
        // goes, since the friend is ready.
        UserHandler::Instance->challengerModel = terms;
        buttonWaitFor2Mins.SetActive(false);
    } else {
        // Any value other than ACCEPTED and WAITFOR2MINS reads as a refusal, even one outside the
        // enum. The buttons stay visible but cannot be pressed.
        textMessage.SetText(LocalizationManager::GetTranslation(
            result == ChallengeResponse::WAITFOR2MINS ? "Requested you to wait for 2 mins" : "Can't Play Right Now!"));
        EnableButtons(false, true);
    }
    // Must follow the branches above, as it overrides what they show: during a game even an
    // accepted challenge offers waiting in place of playing at once.
    if (IsGameplayScene()) {
        buttonWaitFor2Mins.SetActive(true);
        buttonPlayNow.SetActive(false);
    }
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
}

// Someone who is not among the friends gets an empty name, and the default picture stands in both
// for him and for a friend whose picture is empty.
void ChallengeView::ShowFriend(const std::string& facebookId) {
    const services::ZarideFacebookFriend* found = UserHandler::Instance->FindFriend(facebookId);
    textChallengerName.SetText(found ? found->FacebookName : "");
    // The two branches yield a temporary, which the reference keeps alive until the end of the
    // function.
    const Sprite& picture = found ? found->profile : Sprite{};
    imagePlayerProfile.SetSprite(picture.empty() ? core::AssetManager::Instance->spriteDefaultAvtaar : picture);
}

void ChallengeView::EnableButtons(bool canInteractable, bool canActive) const {
    for (const Button& button : {buttonPlayNow, buttonWaitFor2Mins}) {
        button.SetInteractable(canInteractable);
        button.SetActive(canActive);
    }
}

// Serves the wait and close buttons as well as a refusal for lack of coins. Once the popup is
// closing it does nothing, so a second tap sends no second answer.
void ChallengeView::RejectOrHoldRequest(ChallengeResponse answer) {
    if (popUpAnimation->IsClosing()) return;
    if (!challenger) {
        // A friend who refused or asked for time expects no reply, so the popup just closes. One
        // who accepted does get the answer, with the room taken from the stored terms.
        if (!response || response->res != static_cast<int>(ChallengeResponse::ACCEPTED)) {
            popUpAnimation->HideView();
            return;
        }
        challenger = UserHandler::Instance->challengerModel;
    }
    // The challenge shown has become the stored one, so the stored one names both parties.
    SocketManager::Instance->AnswerStoredChallenge(answer, challenger->roomIndex);
    popUpAnimation->HideView();
}

// Works for a challenge and for an accepted answer alike, because both have left their terms in
// the stored model.
void ChallengeView::OnPlayNow() {
    if (popUpAnimation->IsClosing()) return;
    const ChallengerModel& stored = UserHandler::Instance->challengerModel;
    const core::RoomModel& room = RoomAt(stored.roomIndex);
    // Only 2 means two against two; every other number is played one against one.
    // StartFriendChallenge uses the same rule, so the entry checked here is the one for the match
    // that opens.
    const auto gameType = stored.gameType == 2 ? core::GameType::TwoVsTwo : core::GameType::OneVsOne;
    if (DataManager::Instance->zaridePlayerData.coins < room.GetEntryCoins(gameType)) {
        core::ShowMessage("Not Enough Coins", "You don't have enough coins");
        // Closes the popup too; the friend must hear the refusal, or he waits in his room for nobody.
        RejectOrHoldRequest(ChallengeResponse::REJECTED);
        return;
    }
    // Comes after the coin check, because RejectOrHoldRequest sends nothing once the popup is
    // closing. In the gameplay scene the current game is left first; in a UI scene the match is
    // set up at once.
    popUpAnimation->HideView();
    if (IsGameplayScene()) return QuitCurrentGame();
    if (UserHandler::IsUIScene()) StartFriendChallenge();
}

// Leaves the current game without starting the new one; the flag set here records that a match
// with a friend is to follow. Without a current mode, the flag is all that changes.
void ChallengeView::QuitCurrentGame() {
    GameManager& game = *GameManager::Instance;
    game.isStartMatchMakingWithFriend = true;
    rules::BaseGameMode* mode = game.currentGameMode;
    // A match that has ended has booked its own result; only one that is still being played is lost by leaving it.
    const bool isInPlay = mode && mode->IsMatchRunning();
    // Only an online match still in play is booked through UserHandler. A purely online one clears
    // its room and region names and then disconnects, while the other online kind clears its saved
    // game data and goes home as from the pause view.
    if (game.IsOnlineGame() && isInPlay) {
        UserHandler::Instance->AddGameDataToVavaduZozudud(false);
        if (game.IsPureOnlineGame()) {
            Log::Info("Room name Cleared...ChallengeView");
            DataManager::Instance->RoomName = "";
            DataManager::Instance->RegionName = "";
            online::NetworkManager::Instance->punNetwork->Disconnect();
        } else {
            DataManager::Instance->OnlineAIGameData = "";
            mode->HomeFromGamePauseView();
        }
    } else if (mode) {
        // Reached for offline games and for online matches that are over. The way home depends on
        // whether play is still running, as from the pause view or from the game over view.
        isInPlay ? mode->HomeFromGamePauseView() : mode->HomeFromGameOverView();
    }
    // Last, since the calls above still work on the mode and its match.
    if (mode) mode->ResetData();
}

// Copies the stored terms into GameManager before any panel opens, so that the panel finds game,
// mode, type and room in place.
void ChallengeView::StartFriendChallenge() {
    GameManager& game = *GameManager::Instance;
    const ChallengerModel& stored = UserHandler::Instance->challengerModel;
    game.currentCarromGame = GetCarromGame(stored.gameMode);
    // Both players begin the run of matches alike, whatever either played before.
    game.currentCarromGame->numberOfMatchesPlayed = 0;
    game.currentGameMode = game.onlineGameMode.Get();
    game.matchMode = core::MatchMode::FRIENDLY_MATCH;
    game.gameType = stored.gameType == 2 ? core::GameType::TwoVsTwo : core::GameType::OneVsOne;
    game.currentSelectedRoom = core::RoomManager::Instance->rooms.at(stored.roomIndex);
    // Reads the room chosen on the line before, so the two cannot change places.
    game.coinCount = game.currentSelectedRoom->GetPucks();
    core::UIManager& menu = *core::UIManager::Instance;
    menu.ResetAllPanels();
    if (game.gameType == core::GameType::OneVsOne) return menu.panelFriendlyMatchView->ShowView();
    // Reached only for two against two, as the other type has returned above.
    board::AimAssistManager::Instance->SetAimAssistBasicCosts(game.currentSelectedRoom->aimAssistMinCost,
                                                              game.currentSelectedRoom->aimAssistMaxCost);
    menu.panelFriendlyMatch2v2View->ShowView();
}

// Goes by the type of the match being arranged in GameManager, not by the stored challenge. For a
// type other than these two no message is shown.
void ChallengeView::ShowOpponentRejectMessage(std::string_view messageTerm) {
    core::UIManager& menu = *core::UIManager::Instance;
    if (GameManager::Instance->gameType == core::GameType::OneVsOne) {
        menu.panelFriendlyMatchView->OpponentRejectMatch(messageTerm);
    } else if (GameManager::Instance->gameType == core::GameType::TwoVsTwo) {
        menu.panelFriendlyMatch2v2View->OpponentRejectMatch(messageTerm);
    }
}

// Numbers other than 1 and 2, 0 and negative ones included, give the black and white game, so an
// unknown mode from a friend still leads to a playable one.
rules::BaseCarromGame* ChallengeView::GetCarromGame(int index) {
    GameManager& game = *GameManager::Instance;
    if (index == 1) return game.discPoolCarromGame.Get();
    if (index == 2) return game.freeStyleCarromGame.Get();
    return game.blackAndWhiteCarromGame.Get();
}

}  // namespace game::friends
