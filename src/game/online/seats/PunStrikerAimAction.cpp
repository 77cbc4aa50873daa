/*
 * Passes the owner's placements on to the sender and turns a lifted pointer or a direct OnShoot
 * into a shot, once EndAiming has agreed.
 */
#include "game/online/seats/PunStrikerAimAction.h"

#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/online/seats/SeatLink.h"
#include "game/online/seats/ShotSender.h"

namespace game::online {

SeatLink& PunStrikerAimAction::Link() const {
    return SeatLink::Of(Seat());
}

void PunStrikerAimAction::Activate() {
    // Another player's seat has no slider here.
    StrikerAimAction::Activate();
    SeatStriker().strikerButton->isInteractable = Link().IsMine();
    Link().isAiming = true;
}

void PunStrikerAimAction::SetCurrentRatio() {
    StrikerAimAction::SetCurrentRatio();
    // Sent without the stream's limits, and remembered as the value from which the next streamed
    // move is measured.
    Link().sender->StreamPlacement(currentRatio);
}

void PunStrikerAimAction::SetStrikerPosition(float ratio) {
    StrikerAimAction::SetStrikerPosition(ratio);
    Link().sender->MakeStrikerRPCCall(ratio);
}

void PunStrikerAimAction::InputManager_onPointerUp() {
    // The exchange comes first, so a lift without a press leaves the aiming untouched. A shot
    // refused below, such as one under minPowerOffset, raises pointerUpActions instead.
    if (!std::exchange(isPointerDown, false) || !EndAiming()) return;
    if (!Link().Shoot(SeatStriker().trajectory->GetPowerAmount())) pointerUpActions.Raise();
}

void PunStrikerAimAction::OnShoot(float power) {
    if (EndAiming()) Link().Shoot(power);
}

}  // namespace game::online
