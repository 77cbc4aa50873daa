/*
 * Ties a seat's sender, replay, position syncher and votes together around one isAiming flag. A
 * shot ends in Strike on each copy: the owner's Shoot checks it, sends it and strikes at once,
 * while the others strike from ShotReplay with the received values. Strike sets placement, aim and
 * power from the message and evens out the coins before the power action starts, so that the
 * copies begin alike.
 */
#include "game/online/seats/SeatLink.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/actions/StrikerAimAction.h"
#include "game/board/actions/StrikerPowerAction.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/Values.h"
#include "game/core/match/GameManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/seats/PositionSyncher.h"
#include "game/online/seats/ShotReplay.h"
#include "game/online/seats/ShotSender.h"
#include "game/online/seats/TurnVotes.h"
#include "game/physics/PhysicsManager.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::online {
namespace {

/// Removes the differences that a snapshot or a correction cannot carry, and that a shot would blow up.
void EvenOutBoard() {
    for (const board::Coin* coin : board::Carrom::Instance->coins)
        coin->gameObject.SetPosition(core::RoundValueHelper::GetRoundedValue(coin->gameObject.Position()));
    physics::PhysicsManager::Instance->StepInBoardOrder();
}

}  // namespace

SeatLink::SeatLink(GameObject& object, rules::BasePlayer& seat, std::shared_ptr<NetworkObject> view, Action endTurn)
    : Component(object), seat(seat), view(std::move(view)) {
    // The view must be set before these lines, as ShotReplay and TurnVotes register their handlers
    // on it while they are constructed.
    sender = object.Add<ShotSender>(*this);
    replay = object.Add<ShotReplay>(*this);
    positionSyncher = object.Add<PositionSyncher>(*this);
    votes = object.Add<TurnVotes>(*this, std::move(endTurn));
}

SeatLink& SeatLink::Of(const rules::BasePlayer& seat) {
    // The seat's object must already carry a SeatLink, since the result is dereferenced as it is.
    return *seat.gameObject.Get<SeatLink>();
}

bool SeatLink::IsShotUnderWay() const {
    // HasShot covers the wait before the strike and IsHitted the time after it. A shot that
    // arrives ahead of its turn does not count until the turn begins.
    return (seat.isMyTurn && replay->HasShot()) || seat.actionHandler->strikerPowerAction->IsHitted();
}

void SeatLink::Reset() {
    isAiming = false;
    replay->Reset();
    positionSyncher->ResetPositionSyncher();
}

void SeatLink::StopAiming() {
    isAiming = false;
    seat.actionHandler->ActivateAction(seat.actionHandler->nullAction);
}

bool SeatLink::Shoot(float power) {
    if (!IsMine() || !isAiming || power < seat.striker->trajectory->minPowerOffset) return false;
    // Asked after the other tests, so that a shot too weak to count leaves the timer running.
    if (!core::GameManager::Instance->onlineGameMode->StopTimer(true)) return false;
    // The ratio is clamped because receivers drop a shot outside 0 to 1: at 1.01 it would be
    // struck here and nowhere else.
    const TrajectoryData shot{.mousePos = seat.striker->trajectory->currentMousePos,
                              .strikerPos = Clamp01(seat.striker->GetNormalizePos()),
                              .power = power};
    sender->SendShot(shot);
    // The striker is placed from the ratio here too, so that every client starts from the same bits.
    Strike(shot);
    return true;
}

void SeatLink::Strike(const TrajectoryData& shot) {
    isAiming = false;
    core::GameManager::Instance->onlineGameMode->StopTimer();
    // This client's timer may have run out while the shot was on its way.
    NetworkManager& manager = *NetworkManager::Instance;
    manager.RemovePlayerTurnOverReadyState(manager.GetLocalPlayerViewId());

    board::ActionHandler& actions = *seat.actionHandler;
    // The base class's version is named so that this placement is not streamed; the shot message
    // already carries it.
    actions.strikerAimAction->StrikerAimAction::SetStrikerPosition(shot.strikerPos);
    seat.striker->trajectory->SetCurrentMousePos(shot.mousePos);
    EvenOutBoard();
    actions.strikerPowerAction->power = shot.power;
    actions.ActivateAction(actions.strikerPowerAction);
}

}  // namespace game::online
