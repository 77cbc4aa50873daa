/*
 * Sends the computer seat's placements and shots through its SeatLink, and leaves the planning to
 * a client that owns the seat and has no received shot waiting.
 */
#include "game/online/seats/PunAIStrikerAimAction.h"

#include "game/online/seats/SeatLink.h"
#include "game/online/seats/ShotReplay.h"
#include "game/online/seats/ShotSender.h"

namespace game::online {

SeatLink& PunAIStrikerAimAction::Link() const {
    return SeatLink::Of(Seat());
}

bool PunAIStrikerAimAction::IsPlannedHere() const {
    // The last master may have shot before it left.
    return Link().IsMine() && !Link().replay->HasShot();
}

void PunAIStrikerAimAction::Activate() {
    // Set before the base class runs, since Shoot refuses a shot while the flag is off.
    Link().isAiming = true;
    AIStrikerAimAction::Activate();
}

void PunAIStrikerAimAction::SetStrikerPosition(float ratio) {
    AIStrikerAimAction::SetStrikerPosition(ratio);
    Link().sender->MakeStrikerRPCCall(ratio);
}

void PunAIStrikerAimAction::OnShoot(float power) {
    if (EndAiming()) Link().Shoot(power);
}

}  // namespace game::online
