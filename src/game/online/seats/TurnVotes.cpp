/*
 * Collects the clients' votes on the end of a turn and carries out the master's decision. A vote
 * goes to everybody, its sender included, so each client keeps the count and a new master can go
 * on from its own. Once the players are ready, the master's OnForceTurnOver leads to
 * ForceTurnOver, whose call runs ChangeTurn on each client. Votes and calls for a seat that is not
 * on turn are dropped.
 */
#include "game/online/seats/TurnVotes.h"

#include "game/board/result/ShotInfo.h"
#include "game/core/match/GameManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/SeatLink.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::online {
namespace {

rules::OnlineGameMode& Match() {
    return *core::GameManager::Instance->onlineGameMode;
}

}  // namespace

TurnVotes::TurnVotes(GameObject& object, SeatLink& link, Action endTurn)
    : Component(object), link(link), endTurn(std::move(endTurn)) {
    // Everybody's votes travel on the object of the seat on turn.
    link.view->On(SeatCalls::kShotOverVote, CallFrom::Anyone, this, &TurnVotes::OnReady);
    link.view->On(SeatCalls::kTimeOverVote, CallFrom::Anyone, this, &TurnVotes::OnReadyTimeOver);
    link.view->On(SeatCalls::kChangeTurn, CallFrom::Master, this, &TurnVotes::ChangeTurn);
    link.view->On(SeatCalls::kTimeOver, CallFrom::Master, this, &TurnVotes::ChangeTurn);
}

bool TurnVotes::IsTurnOpen() const {
    return link.seat.isMyTurn && Match().IsMatchRunning();
}

void TurnVotes::Vote(TurnOverEventType type) const {
    if (!IsTurnOpen()) return;
    link.view->Call(type == TurnOverEventType::SHOT_OVER ? SeatCalls::kShotOverVote : SeatCalls::kTimeOverVote,
                    CallTarget::All, NetworkManager::Instance->GetLocalPlayerViewId());
}

void TurnVotes::RepeatMyVote() {
    NetworkManager& manager = *NetworkManager::Instance;
    const TurnOverEventType vote = manager.GetTurnOverVote(manager.GetLocalPlayerViewId());
    // The vote goes through the seat now on turn, whichever seat this is called for.
    if (vote != TurnOverEventType::NONE && Match().currentPlayer)
        SeatLink::Of(*Match().currentPlayer).votes->Vote(vote);
}

void TurnVotes::OnReady(int playerIndex, CallSender sender) {
    OnVote(TurnOverEventType::SHOT_OVER, playerIndex, sender);
}

void TurnVotes::OnReadyTimeOver(int playerIndex, CallSender sender) {
    OnVote(TurnOverEventType::TIME_OVER, playerIndex, sender);
}

void TurnVotes::OnVote(TurnOverEventType type, int playerIndex, CallSender sender) {
    // A client can vote only for a seat index that belongs to its own number in the room.
    if (!NetworkManager::Instance->IsSeatOf(playerIndex, sender.number)) return;
    NetworkManager::Instance->AddPlayerTurnOverReadyState({playerIndex, type});
    if (!sender.isLocal) onPeerVoted.Raise();
    // Counted after the vote is stored, so that the last one needed ends the turn at once.
    CheckForTurnOver();
}

void TurnVotes::CheckForTurnOver() {
    if (Rooms().IsMaster() && Match().currentPlayer && NetworkManager::Instance->ArePlayersReadyToTurnOver())
        Match().currentPlayer->OnForceTurnOver();
}

void TurnVotes::ForceTurnOver() const {
    if (!IsTurnOpen()) return;
    const bool isPlayed = Match().carromGame->shotInfo->isTurnPlayed;
    // Both calls end in ChangeTurn; the choice depends on whether the turn's shot was played.
    link.view->Call(isPlayed ? SeatCalls::kChangeTurn : SeatCalls::kTimeOver, CallTarget::All);
}

void TurnVotes::ChangeTurn() {
    if (!IsTurnOpen()) return;
    // Left for the next turn's start to clear, they would end this turn again if somebody left during a foul's delay.
    NetworkManager::Instance->ResetTurnOverReadyState();
    Match().StopTimer();
    link.Reset();
    // Must come last: it starts the next turn, and resetting the link or the votes after that
    // could wipe what already belongs to the new turn.
    Call(endTurn);
}

}  // namespace game::online
