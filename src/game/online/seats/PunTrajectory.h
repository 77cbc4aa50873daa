#pragma once

#include "game/board/striker/Trajectory.h"

namespace game::online {

class ShotSender;

/// The aim line of a networked seat. Whatever moves it on the owner's client, a finger or the computer, is streamed.
class PunTrajectory final : public board::Trajectory {
public:
    using Trajectory::SetTrajactoryFromDirectionAndPowerValue;
    using Trajectory::Trajectory;

    void SetStrikerIfPositionValid(Vec2 position) override;
    void SetTrajactoryFromDirectionAndPowerValue(float angle, float power) override;

private:
    void Update() override;
    ShotSender& Sender() const;
};

}  // namespace game::online
