/*
 * Brings the players into one network room named by the stored challenge and seats them on the
 * waiting screen. ShowView tries to join; if that fails, OnEnterToLobby creates the room, and
 * OnRoomCreated then sends the acceptance, so the first to arrive creates and the other joins.
 * OnMatchFound fills the seats from the network's data. A refusal, or a failed creation in one
 * against one, leads to OnBack, which resets the match mode and returns to the menu. The room
 * callbacks do nothing once the screen is inactive.
 */
#include "game/friends/FriendlyMatchView.h"

#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/friends/SocketManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/NetworkPlayerData.h"
#include "game/online/room/PunNetwork.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/matchmaking/PlayerMatchMakingInfo.h"
#include "game/screens/menu/MainView.h"

namespace game::friends {
namespace {

using core::GameManager;
using core::UserHandler;
using online::NetworkManager;

constexpr float kMessageSeconds = 3;
// Counted from the start of the refusal, not from the end of the message: 3.5 - 3 leaves a pause
// of 0.5 seconds before OnBack.
constexpr float kBackAfterSeconds = 3.5f;

constexpr auto kTip = "Your friend gets the challenge now. The match starts as soon as both are here.";

}  // namespace

FriendlyMatchView::FriendlyMatchView(GameObject& object) : MatchmakingView(object) {}

void FriendlyMatchView::OnEnable() {
    MatchmakingView::OnEnable();
    textTip.SetActive(true);
    friendMessage.SetActive(false);
}

void FriendlyMatchView::ShowView() {
    GameManager& game = *GameManager::Instance;
    Open();
    textTip.SetText(core::LocalizationManager::GetTranslation(kTip));
    const ChallengerModel& stored = UserHandler::Instance->challengerModel;
    // The stored challenge may be the player's own or one received; the friend is whichever side
    // is not the player.
    const bool isOwn = stored.challenger == core::DataManager::Instance->playerData.facebookId;
    // In two against two the friend may be a partner or an opponent, so nobody is seated before
    // the match is found.
    if (!IsTwoVsTwo()) {
        if (const auto* found = UserHandler::Instance->FindFriend(isOwn ? stored.receiver : stored.challenger)) {
            // A friend's xp can be -1 for unknown, so it is raised to 0 for the seat.
            playerMatchMakingInfos[kFirstOpponentSeat].SetPlayer(found->profile, found->FacebookName,
                                                                 std::max(found->xp, 0));
            playerMatchMakingInfos[kFirstOpponentSeat].SetSearching(true);
        }
    }
    if (game.currentCarromGame->carromGame == core::CarromGame::FREE_STYLE) game.freeStyleCarromGame->OnModeSelect();
    game.onlineGameMode->attemptType = rules::AttemptType::NEW;
    NetworkManager& manager = *NetworkManager::Instance;
    // The network must be chosen first, since the join goes through manager.network.
    manager.SetNetwork(manager.punNetwork);
    manager.network->JoinGameForPlayWithFriend(stored.roomName, Bind(this, &FriendlyMatchView::OnEnterToLobby));
    // Only the one who creates the room may leave it before the match; who joins is already expected.
    buttonBack.SetInteractable(IsTwoVsTwo());
}

// A failed join is the normal case for whoever arrives first, not an error: the room is then
// created under the same name. With challenger 12 and receiver 34 both sides use 1234.
void FriendlyMatchView::OnEnterToLobby(bool isSuccess) {
    Log::Info("OETL {}", isSuccess);
    if (!gameObject.IsActive()) return;
    if (isSuccess) {
        if (IsTwoVsTwo()) buttonBack.SetInteractable(false);
        return;
    }
    buttonBack.SetInteractable(true);
    NetworkManager::Instance->network->CreateGameForPlayWithFriend(UserHandler::Instance->challengerModel.roomName,
                                                                   Bind(this, &FriendlyMatchView::OnRoomCreated));
}

void FriendlyMatchView::OnRoomCreated(bool isSuccess) {
    Log::Info("OnRoomCreated {}", isSuccess);
    if (!gameObject.IsActive()) return;
    if (isSuccess) {
        // The acceptance goes out only after the room exists, so the friend who hears it has a
        // room to join.
        SocketManager::Instance->AnswerStoredChallenge(ChallengeResponse::ACCEPTED,
                                                       GameManager::Instance->currentSelectedRoom->roomId);
        return;
    }
    // Two against two stays on the screen, where the back button was enabled before the creation
    // was tried.
    if (!IsTwoVsTwo()) OnBack();
    core::ShowMessage("Server Error", "Unable To Connect With Server Please try Again later.!");
}

void FriendlyMatchView::OnMatchFound() {
    textTip.SetActive(false);
    PlayStakes();
    NetworkManager& manager = *NetworkManager::Instance;
    if (IsTwoVsTwo()) {
        if (online::NetworkPlayerData* mate = manager.GetMyTeamPlayerData(); mate && mate->playerProfile) {
            playerMatchMakingInfos[kTeammateSeat].SetPlayer(*mate->playerProfile);
        }
        const std::vector<online::NetworkPlayerData*> opponents = manager.GetOpponentPlayerDatas();
        for (size_t each = 0; each < opponents.size() && each < 2; ++each) {
            const int seat = each == 0 ? kFirstOpponentSeat : kSecondOpponentSeat;
            // A player's data or profile may be missing; that seat then keeps what it showed.
            if (opponents[each] && opponents[each]->playerProfile)
                playerMatchMakingInfos[seat].SetPlayer(*opponents[each]->playerProfile);
        }
    } else if (online::NetworkPlayerData* opponent = manager.GetOpponentPlayerData();
               opponent && opponent->playerProfile) {
        playerMatchMakingInfos[kFirstOpponentSeat].SetPlayer(*opponent->playerProfile);
    }
    ShowOpponents();
    online::PunNetwork::SaveRejoinRecord();
    if (!IsTwoVsTwo()) Log::Info("Current Connected Region : {}", Service<Realtime>().Region());
}

void FriendlyMatchView::OpponentRejectMatch(std::string_view messageTerm) {
    if (!gameObject.IsActive()) return;
    Restart(refusal, ShowRefusal(core::LocalizationManager::GetTranslation(messageTerm)));
}

// The message is taken by value because a coroutine's reference parameter could dangle after the
// first wait.
Routine FriendlyMatchView::ShowRefusal(std::string message) {
    buttonBack.SetInteractable(false);
    textTip.SetActive(false);
    for (const screens::PlayerMatchMakingInfo& seat : playerMatchMakingInfos) seat.SetSearching(false);
    textFriendMessage.SetText(message);
    friendMessage.SetActive(true);
    co_await Seconds(kMessageSeconds);
    friendMessage.SetActive(false);
    co_await Seconds(kBackAfterSeconds - kMessageSeconds);
    OnBack();
}

void FriendlyMatchView::OnBack() {
    GameManager& game = *GameManager::Instance;
    game.matchMode = core::MatchMode::NORMAL;
    game.gameState = core::GameState::NONE;
    if (online::BaseNetwork* network = NetworkManager::Instance->network) network->OnBackWhileFinding();
    core::UIManager::Instance->panelMainView->ShowView();
    HideView();
}

}  // namespace game::friends
