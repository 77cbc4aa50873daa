// Leaving a room, and what those who stay do about it.

#include "game/core/EventManager.h"
#include "game/core/match/GameManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/PunAIPlayer.h"
#include "game/online/seats/TurnVotes.h"
#include "game/rules/modes/OnlineGameMode.h"

namespace game::online {
namespace {

using core::GameManager;

// Real seconds that an opponent has to come back in one against one. With the last call the win is
// forced after about 30.
constexpr float kGraceSeconds = 28;
/// Lets in someone who was already on the way when the room closed.
constexpr float kLastCallSeconds = 2;

bool IsOneVsOne() {
    return GameManager::Instance->gameType == core::GameType::OneVsOne;
}

rules::OnlineGameMode& Match() {
    return *GameManager::Instance->onlineGameMode;
}

}  // namespace

// ---- This player goes

void PunNetwork::Disconnect() {
    // Sent first, because the event raised below disconnects this client from the room.
    if (IsOneVsOne()) CallRoom(RoomCalls::kOpponentLeft, CallTarget::Others);
    GameManager::Instance->gameState = core::GameState::NONE;
    core::EventManager::RaiseOnDisconnectFromServer();
    GameManager::Instance->LoadUIScene();
}

void PunNetwork::OnBackToHome() {
    isJoining = false;
    StopAllCoroutines();
    // A rematch that was agreed a moment ago has saved the room again.
    ClearRejoinRecord();
    // When the leave is under way, onRoomLeft brings about the disconnect; otherwise it is done
    // here.
    if (!Rooms().LeaveRoom()) DisconnectFromService();
}

void PunNetwork::OnBackWhileFinding() {
    DisconnectFromService();
}

void PunNetwork::AbandonSetUp() {
    ClearRejoinRecord();
    GameManager::Instance->LoadUIScene();
    DisconnectFromService();
}

// ---- Another player goes

void PunNetwork::OnOpponentLeft() {
    if (!IsOneVsOne() || !Match().IsMatchRunning()) return;
    // The countdown may be running already if the departure was noticed before this call arrived.
    // Left alone, it would force the win a second time.
    gameForceWinCoroutine.Stop();
    Rooms().SetRoomOpen(false);
    GameManager::Instance->ForceWin();
}

void PunNetwork::OnPlayerLeftRoom(const RoomPlayer& player) {
    // Set-up is tested first: a player lost at that stage ends it for those who stay, and the
    // saved room is forgotten.
    if (isJoining) return AbandonSetUp();
    if (Match().IsMatchRunning()) return OnPlayerLeftMatch(player);
    if (Match().attemptType == rules::AttemptType::PLAY_AGAIN && !rematchCoroutine.IsRunning()) RefuseRematch();
}

void PunNetwork::OnPlayerLeftMatch(const RoomPlayer& player) {
    NetworkManager& manager = *NetworkManager::Instance;
    if (IsOneVsOne() && !gameForceWinCoroutine.IsRunning()) gameForceWinCoroutine = StartCoroutine(DoWaitAndForceWin());
    NetworkPlayerData* seat = manager.FindPerson(player.number);
    if (!seat) return;

    // Copied out because the erase below destroys the seat entry in one against one, leaving the
    // pointer dangling.
    const Ref<rules::BasePlayer> leaver = seat->onlinePlayer;
    manager.RemovePlayerTurnOverReadyState(NetworkManager::GetNetworkId(leaver));
    seat->isConnected = false;
    // In two against two the entry stays, marked as not connected, so that GiveSeatBack can find
    // it and hand it to the returning player.
    if (IsOneVsOne()) std::erase_if(manager.playersData, std::not_fn(&NetworkPlayerData::isConnected));
    if (leaver) Match().OnPlayerLeft(*leaver);
    // The leaver's vote may have been the only one missing, so the votes are counted again once
    // the seat is settled.
    TurnVotes::CheckForTurnOver();
}

// OnPlayerEnteredRoom can stop this during either wait, and it reopens the room in case it was
// closed here.
Routine PunNetwork::DoWaitAndForceWin() {
    co_await RealSeconds(kGraceSeconds);
    if (!Rooms().IsInRoom()) co_return;
    Rooms().SetRoomOpen(false);
    co_await Seconds(kLastCallSeconds);
    GameManager::Instance->ForceWin();
}

void PunNetwork::OnPlayerEnteredRoom(const RoomPlayer& /*player*/) {
    // Without a countdown the arrival needs nothing here, as when a room is still filling.
    if (!gameForceWinCoroutine.IsRunning()) return;
    gameForceWinCoroutine.Stop();
    Rooms().SetRoomOpen(true);
}

void PunNetwork::OnMasterClientSwitched(const RoomPlayer& /*master*/) {
    if (!Match().IsMatchRunning()) return;
    // The last vote may have come while nobody was master.
    TurnVotes::CheckForTurnOver();
    if (auto* computer = dynamic_cast<PunAIPlayer*>(Match().currentPlayer.Get())) computer->OnMasterClientSwitched();
}

}  // namespace game::online
