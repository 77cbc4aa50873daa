#pragma once

#include "game/online/seats/ShotMessages.h"

namespace game::online {

class SeatLink;

/// Shows the way from a received value's start to its end over the send rate: `show` takes the share of the way, once a
/// frame, ending with 1.
Routine Glide(std::function<void(float)> show);

/// Shows the owner's placing and aiming on another client's copy of the seat, and then plays the same shot.
class ShotReplay final : public Component {
public:
    ShotReplay(GameObject& object, SeatLink& link);

    /// A shot has arrived and is not yet struck.
    bool HasShot() const { return shotCoroutine.IsRunning(); }
    void Reset();

private:
    void SetTrajectory(const std::string& json);
    void SetStriker(const std::string& json);
    void OnShoot(const std::string& json);
    void CheckForAction(PunAction action);

    Routine GlideAim(Vec2 target);
    Routine GlideStriker(float target);
    Routine PlayShot(TrajectoryData shot);

    SeatLink& link;
    PunAction lastPunAction = PunAction::NONE;
    RoutineHandle strikerTrajectorySetCoroutine;
    RoutineHandle strikerPositionSetCoroutine;
    RoutineHandle shotCoroutine;
};

}  // namespace game::online
