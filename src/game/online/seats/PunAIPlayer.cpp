/*
 * Plays a computer seat that exists on all clients but is run by the one that owns it. Its index
 * call, or later a new seat list, ties the object to an entry in the shared list. At the end of a
 * shot or of the time it casts a vote, and the link carries out the real end of the turn. When the
 * master changes, thinking stops and resumes on the new owner's client if a shot is still due.
 */
#include "game/online/seats/PunAIPlayer.h"

#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/behaviour/AIProfiles.h"
#include "game/ai/planner/AimBot.h"
#include "game/ai/seat/AIStrikerPowerAction.h"
#include "game/core/match/GameManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/PunAIStrikerAimAction.h"
#include "game/online/seats/ShotReplay.h"
#include "game/online/seats/SynchronisedPowerAction.h"
#include "game/online/seats/TurnVotes.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/seats/PlayerTeam.h"

namespace game::online {

using PunAIStrikerPowerAction = SynchronisedPowerAction<ai::AIStrikerPowerAction>;

PunAIPlayer::PunAIPlayer(GameObject& object, std::shared_ptr<NetworkObject> view)
    : AIPlayer(object, core::PlayerType::ONLINE_BOT) {
    AddActions<PunAIStrikerAimAction, PunAIStrikerPowerAction>();
    // The link gets TurnOverOnly because this class's TurnOver merely votes, and ending the turn
    // through it would vote again.
    link = object.Add<SeatLink>(*this, std::move(view), [this] { TurnOverOnly(); });
    link->view->On(SeatCalls::kSeatIndex, CallFrom::Master, this, &PunAIPlayer::SetPlayerIndex);
    PunNetwork::onNetworkPlayerDataAquired.Add(this, &PunAIPlayer::OnSetNetworkPlayerData);
}

void PunAIPlayer::SetPlayerIndex(int seatIndex) {
    NetworkManager& manager = *NetworkManager::Instance;
    // The index comes over the network, and an object that already has a seat must not take a
    // second one.
    if (seatIndex < 0 || seatIndex >= std::ssize(manager.playersData) || manager.FindSeat(*this)) return;
    NetworkPlayerData& entry = manager.playersData[seatIndex];
    if (!entry.isBot || entry.onlinePlayer) return;
    // From here on the entry carries the object's id, by which OnSetNetworkPlayerData can find it
    // in a new list.
    entry.networkID = GetPlayerID();
    entry.onlinePlayer = this;
}

// If no entry has this id, the search yields the list's size, which SetPlayerIndex rejects as out
// of range.
void PunAIPlayer::OnSetNetworkPlayerData() {
    const auto& seats = NetworkManager::Instance->playersData;
    SetPlayerIndex(
        static_cast<int>(std::ranges::find(seats, GetPlayerID(), &NetworkPlayerData::networkID) - seats.begin()));
}

void PunAIPlayer::OnlineInit(board::PlayerSide& newSide, int newIndex, rules::PlayerTeam& newTeam, int teamIndex) {
    AIPlayer::OnlineInit(newSide, newIndex, newTeam, teamIndex);
    // The strength is read from the team's profiles, so the seat must have its team and teamIndex
    // must be valid there.
    aiBehaviour->SetAIBehaviour(
        ai::AIProfiles::Get().GetAIBehaviourProfile(newTeam.playerProfiles.at(teamIndex).botIndex));
    SetAIMBot();
}

board::Striker& PunAIPlayer::CreateStriker() {
    return core::PlayerManager::GenerateStriker(core::PlayerManager::Instance->punStriker);
}

int PunAIPlayer::GetPlayerID() const {
    return link->view->Id();
}

void PunAIPlayer::SendChatMessage(int messageIndex) {
    // The seat exists on each client, and without this check the same message would be sent
    // several times.
    if (!link->IsMine()) return;
    AIPlayer::SendChatMessage(messageIndex);
    NetworkManager::Instance->network->OnSendChat(messageIndex, GetPlayerID());
}

void PunAIPlayer::TurnStart(bool isFirstOfMatch) {
    AIPlayer::TurnStart(isFirstOfMatch);
    core::GameManager::Instance->onlineGameMode->ShowPartnerTurnMessage();
}

void PunAIPlayer::TurnOver() {
    link->StopAiming();
    link->votes->Vote(TurnOverEventType::SHOT_OVER);
}

void PunAIPlayer::OnTimeOver() {
    // The seat stays ready for a late shot, should another client be master by then.
    if (link->IsMine()) actionHandler->ActivateAction(actionHandler->nullAction);
    link->votes->Vote(TurnOverEventType::TIME_OVER);
}

void PunAIPlayer::OnForceTurnOver() {
    link->votes->ForceTurnOver();
}

void PunAIPlayer::OnMasterClientSwitched() {
    // Stops thinking on every client first, so that a former owner does not go on planning a shot
    // for a seat it has lost.
    StopThinking();
    // A shot that the replay already holds is not planned again, or the seat would shoot twice in
    // one turn.
    if (link->IsMine() && link->isAiming && !link->replay->HasShot())
        aimBot->StartCalculation(Bind(&AimAction(), &ai::AIStrikerAimAction::CallAIProfileToMakeShot));
}

}  // namespace game::online
