/*
 * Turns the owner's placing, aiming and shooting into JSON calls to the other clients. The two
 * streams share a least interval but keep separate times and last values, so sliding does not hold
 * back aiming.
 */
#include "game/online/seats/ShotSender.h"

#include "game/online/room/RoomCalls.h"
#include "game/online/seats/SeatLink.h"

namespace game::online {
namespace {

constexpr float kTrajectoryPosOffset = 0.2f;
constexpr float kStrikerPosOffset = 0.1f;

bool IsDue(double lastSentTime) {
    return Time::Unscaled() - lastSentTime > kSendRate;
}

}  // namespace

void ShotSender::MakeTrajectoryRPCCall(Vec2 pointer) {
    if (!IsDue(trajectoryDataSentTime) || Distance(trajectoryLastSentPos, pointer) <= kTrajectoryPosOffset) return;
    trajectoryLastSentPos = pointer;
    trajectoryDataSentTime = Time::Unscaled();
    // The stream repeats DRAG_START, as receivers raise an event only when the phase changes.
    SendAimData(PunAction::DRAG_START, pointer);
}

void ShotSender::MakeStrikerRPCCall(float ratio) {
    // Measured from the last value sent, so slow moves add up: from 0.50, a ratio of 0.55 is
    // passed over and 0.62 is sent.
    if (IsDue(strikerPosSentTime) && std::abs(ratio - strikerLastSentPos) > kStrikerPosOffset) StreamPlacement(ratio);
}

void ShotSender::StreamPlacement(float ratio) {
    strikerLastSentPos = ratio;
    strikerPosSentTime = Time::Unscaled();
    SendPlaceData(PunAction::SLIDE_START, ratio);
}

void ShotSender::SendAimData(PunAction action, Vec2 pointer) const {
    Send(SeatCalls::kAim, base::ToJson(TrajectoryAimData{action, pointer}));
}

void ShotSender::SendPlaceData(PunAction action, float ratio) const {
    Send(SeatCalls::kPlace, base::ToJson(TrajectoryPlaceData{action, Clamp01(ratio)}));
}

void ShotSender::SendShot(const TrajectoryData& shot) const {
    Send(SeatCalls::kShoot, base::ToJson(shot));
}

void ShotSender::Send(const std::string& call, const std::string& json) const {
    // Ownership is asked at each send, because a computer seat changes hands with the master.
    if (link.IsMine()) link.view->Call(call, CallTarget::Others, json);
}

}  // namespace game::online
