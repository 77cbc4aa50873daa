/*
 * Plays the owner's messages on another copy of the seat. Aim and place messages are checked,
 * turned into touch events when the phase changes, and shown as glides that replace one another. A
 * shot message starts one longer routine that waits for the aiming to begin, glides to the final
 * values and calls Strike. While that routine runs, HasShot is true and further messages are
 * ignored.
 */
#include "game/online/seats/ShotReplay.h"

#include "game/board/actions/StrikerAimAction.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/SeatLink.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::online {
namespace {

// Gives nothing both for text that does not parse and for values out of range. A place message
// with strikerPos 1.2 parses, fails IsSound and is dropped.
template <class Message>
std::optional<Message> Read(const std::string& json) {
    const auto message = base::TryFromJson<Message>(json);
    return message && IsSound(*message) ? message : std::nullopt;
}

}  // namespace

Routine Glide(std::function<void(float)> show) {
    // The last step is the first past the end, so one that lands on it exactly is followed by one more.
    for (float t = 0; t <= 1;) {
        // Frames of 0.2 s add 0.4 each: t becomes 0.4, 0.8 and 1.2, and the last is shown as 1.
        t += Time::UnscaledDeltaTime() / kSendRate;
        show(Clamp01(t));
        co_await NextFrame();
    }
}

ShotReplay::ShotReplay(GameObject& object, SeatLink& link) : Component(object), link(link) {
    link.view->On(SeatCalls::kAim, CallFrom::Owner, this, &ShotReplay::SetTrajectory);
    link.view->On(SeatCalls::kPlace, CallFrom::Owner, this, &ShotReplay::SetStriker);
    link.view->On(SeatCalls::kShoot, CallFrom::Owner, this, &ShotReplay::OnShoot);
}

// Stopping the routines also drops a shot that is not yet struck. With the phase back at NONE, the
// next turn's first DRAG_START counts as a change even if this turn ended in that phase.
void ShotReplay::Reset() {
    StopAllCoroutines();
    lastPunAction = PunAction::NONE;
}

void ShotReplay::SetTrajectory(const std::string& json) {
    const auto aim = Read<TrajectoryAimData>(json);
    if (!aim || !link.isAiming || HasShot()) return;
    CheckForAction(aim->currentPunAction);
    Restart(strikerTrajectorySetCoroutine, GlideAim(aim->mousePos));
}

void ShotReplay::SetStriker(const std::string& json) {
    const auto place = Read<TrajectoryPlaceData>(json);
    if (!place || !link.isAiming || HasShot()) return;
    CheckForAction(place->currentPunAction);
    Restart(strikerPositionSetCoroutine, GlideStriker(place->strikerPos));
}

void ShotReplay::OnShoot(const std::string& json) {
    const auto shot = Read<TrajectoryData>(json);
    if (shot && !HasShot()) shotCoroutine = StartCoroutine(PlayShot(*shot));
}

void ShotReplay::CheckForAction(PunAction action) {
    // Streamed messages repeat their phase, so DRAG_START, DRAG_START, DRAG_END raises one start
    // and one end.
    if (std::exchange(lastPunAction, action) == action) return;
    switch (action) {
        case PunAction::DRAG_START: return link.seat.RaiseOnDragStart();
        case PunAction::DRAG_END: return link.seat.RaiseOnDragOver();
        case PunAction::SLIDE_START: return link.seat.RaiseOnSliderPress();
        case PunAction::SLIDE_END: return link.seat.RaiseOnSliderPressOver();
        case PunAction::NONE: return;
    }
}

Routine ShotReplay::GlideAim(Vec2 target) {
    board::Trajectory& line = *link.seat.striker->trajectory;
    // A pull begins at the striker, wherever that has been placed since the last one.
    const Vec2 start = line.trajactoryImages.IsActive() ? line.currentMousePos : line.myStriker.gameObject.Position();
    // The lambda may hold references to these locals, because the routine's frame lives on while
    // it awaits the glide.
    co_await Glide([&](float t) {
        line.SetCurrentMousePos(Lerp(start, target, t));
        line.SetTrajectoryAt(line.currentMousePos);
    });
}

Routine ShotReplay::GlideStriker(float target) {
    board::StrikerAimAction& aim = *link.seat.actionHandler->strikerAimAction;
    const float start = aim.CurrentRatio();
    // The base class's version does not go through the sender, which would stream the replayed
    // position if this client has become the seat's owner.
    co_await Glide([&](float t) { aim.StrikerAimAction::SetStrikerPosition(Lerp(start, target, t)); });
}

// Takes the shot by value, since the routine outlives the local in OnShoot that it comes from.
Routine ShotReplay::PlayShot(TrajectoryData shot) {
    // A client that lags gets the shot before the turn has begun there.
    co_await Until([this] { return link.isAiming; });
    Restart(strikerTrajectorySetCoroutine, GlideAim(shot.mousePos));
    Restart(strikerPositionSetCoroutine, GlideStriker(shot.strikerPos));
    co_await Until(
        [this] { return !strikerTrajectorySetCoroutine.IsRunning() && !strikerPositionSetCoroutine.IsRunning(); });
    link.Strike(shot);
}

}  // namespace game::online
