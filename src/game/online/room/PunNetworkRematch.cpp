// Playing again in the same room.

#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PlayerCard.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/match/BaseGameOverType.h"
#include "game/screens/match/GameOverView.h"

namespace game::online {
namespace {

using core::GameManager;

constexpr float kMessageSeconds = 3;
constexpr float kRefusalDelay = 2;
constexpr auto kLetsPlayAgain = "Let's Play Again !";

bool IsOneVsOne() {
    return GameManager::Instance->gameType == core::GameType::OneVsOne;
}

/// Null until the result screen has opened.
screens::BaseGameOverType* ResultPanel() {
    const core::GameplayUIManager* screen = core::GameplayUIManager::Instance;
    return screen ? screen->gameOverView->gameOverType.Get() : nullptr;
}

// Does nothing while no result screen is open, so callers need no check of their own.
void ShowRequestOf(int playerId) {
    if (const auto* panel = ResultPanel()) panel->ShowMessage(kMessageSeconds, kLetsPlayAgain, playerId);
}

}  // namespace

// Shows this player's own request at once, then either asks the room or lets RefuseRematch answer
// two seconds later.
void PunNetwork::OnPlayAgain() {
    const int myId = NetworkManager::Instance->GetLocalPlayerViewId();
    if (IsOneVsOne() && ResultPanel()) ResultPanel()->ShowMessage(kMessageSeconds, kLetsPlayAgain, 0, 0);
    if (!IsOneVsOne()) ShowRequestOf(myId);

    if (!IsEverybodyHere()) {
        Invoke(kRefusalDelay, Bind(this, &PunNetwork::RefuseRematch));
        return;
    }
    // The call comes back to this client too, which is how its own request gets counted in
    // OnPlayAgainReceived_RPC.
    CallRoom(IsOneVsOne() ? RoomCalls::kRematchRequest : RoomCalls::kRematchRequest2v2, CallTarget::All, myId);
}

bool PunNetwork::IsEverybodyHere() {
    // Someone who only looks in to learn the result fills the room, but has no seat.
    return Rooms().IsInRoom() && IsRoomFull() && IsAllPlayerNotNull();
}

void PunNetwork::RefuseRematch() {
    // The screen may have closed during the delay before this call.
    if (!ResultPanel()) return;
    ResultPanel()->ShowMessage(kMessageSeconds, "Can't Play Right Now!", 1, 0);
    StartCoroutine(ShowBotMessages());
}

Routine PunNetwork::ShowBotMessages() {
    // The ids are copied first because the loop below pauses, and the seat list may change
    // meanwhile.
    std::vector<int> bots;
    for (const NetworkPlayerData& seat : NetworkManager::Instance->playersData) {
        if (seat.isBot) bots.push_back(seat.networkID);
    }
    for (const int playerId : bots) {
        if (!ResultPanel()) co_return;
        ShowRequestOf(playerId);
        co_await Seconds(static_cast<float>(Random::Range(1, 3)));
    }
}

void PunNetwork::OnPlayAgainReceived_RPC(int playerId, CallSender sender) {
    NetworkManager& manager = *NetworkManager::Instance;
    // A client can ask for its own seat only. A request under another id is dropped, as is one
    // that arrives during a set-up.
    if (isJoining || !manager.IsSeatOf(playerId, sender.number)) return;
    if (!sender.isLocal && IsOneVsOne() && ResultPanel())
        ResultPanel()->ShowMessage(kMessageSeconds, kLetsPlayAgain, 1, 0);
    if (!sender.isLocal && !IsOneVsOne()) ShowRequestOf(playerId);

    // Each client counts the requests though the master alone acts on them, so a client that
    // becomes master later already knows the earlier ones.
    manager.AddPlayerPlayAgainReadyState(playerId);
    if (Rooms().IsMaster() && manager.ArePlayersReadyToPlayAgain())
        CallRoom(IsOneVsOne() ? RoomCalls::kRematch : RoomCalls::kRematch2v2, CallTarget::All);
}

void PunNetwork::OnPlayAgain_RPC() {
    // A rematch costs the entry fee, so not even the master starts one that this player has not asked for.
    const bool isWanted = GameManager::Instance->onlineGameMode->attemptType == rules::AttemptType::PLAY_AGAIN;
    // The handle stops a second start while StartRematch runs, and isJoining, which it sets near
    // its end, does so afterwards.
    if (isWanted && !isJoining && !rematchCoroutine.IsRunning()) rematchCoroutine = StartCoroutine(StartRematch());
}

Routine PunNetwork::StartRematch() {
    core::SoundManager::PlayGameplayMusic();
    SaveRejoinRecord();
    co_await ShowBotMessages();
    // The bots' pauses take seconds, in which a player may have left. The match count and the
    // ready states are still untouched here.
    if (!IsEverybodyHere()) {
        AbandonSetUp();
        co_return;
    }

    if (ResultPanel()) ResultPanel()->buttonBack.SetInteractable(false);
    NetworkManager::Instance->ResetPlayAgainReadyState();
    GameManager& game = *GameManager::Instance;
    ++game.currentCarromGame->numberOfMatchesPlayed;
    // OnReadyToLoadGameplayScene picks its rematch path by attemptType, so that must still be
    // PLAY_AGAIN when the room's step arrives.
    game.onlineGameMode->ResetData();
    createOrJoinRoomType = CreateOrJoinRoomType::JOIN_RANDOM_ROOM;
    // Must precede the announcement, since OnPlayerPropertiesUpdate drops states that arrive
    // outside a set-up.
    isJoining = true;
    if (Rooms().IsMaster()) Rooms().ClearObjects();
    Announce(PlayerState::READY_TO_LOAD_GAMEPLAY_SCENE);
}

// Takes over zaridePlayerData from the card that each player sent with Announce and leaves the
// rest of the profile alone. A seat without a profile or a player without a readable card is
// skipped.
void PunNetwork::UpdatePlayerData() {
    for (const RoomPlayer& player : Rooms().Room().players) {
        NetworkPlayerData* seat = NetworkManager::Instance->FindPerson(player.number);
        const auto card = CardOf(player);
        if (seat && seat->playerProfile && card) seat->playerProfile->zaridePlayerData = card->zaridePlayerData;
    }
}

}  // namespace game::online
