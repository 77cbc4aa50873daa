/*
 * Extends the aim line so that its movements, and the striker placements made through it, reach
 * the seat's sender, which limits their rate.
 */
#include "game/online/seats/PunTrajectory.h"

#include "game/board/actions/StrikerAimAction.h"
#include "game/board/striker/Striker.h"
#include "game/online/seats/SeatLink.h"
#include "game/online/seats/ShotSender.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::online {

ShotSender& PunTrajectory::Sender() const {
    return *SeatLink::Of(*myStriker.owner).sender;
}

void PunTrajectory::Update() {
    Trajectory::Update();
    if (isTrajactoryUpdateOn) Sender().MakeTrajectoryRPCCall(currentMousePos);
}

void PunTrajectory::SetStrikerIfPositionValid(Vec2 position) {
    // A refused position changes no ratio and sends nothing.
    if (!myStriker.SetStrikerIfPositionValid(position)) return;
    const float ratio = myStriker.GetNormalizePos();
    // Keeps the aim action's ratio in step with the striker, because the slide events send the
    // action's ratio and not the striker's position.
    myStriker.owner->actionHandler->strikerAimAction->SetCurrentRatio(ratio);
    Sender().MakeStrikerRPCCall(ratio);
}

void PunTrajectory::SetTrajactoryFromDirectionAndPowerValue(float angle, float power) {
    Trajectory::SetTrajactoryFromDirectionAndPowerValue(angle, power);
    Sender().MakeTrajectoryRPCCall(currentMousePos);
}

}  // namespace game::online
