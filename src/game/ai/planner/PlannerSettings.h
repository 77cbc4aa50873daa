#pragma once

#include "game/Game.h"

namespace game::ai {

struct PlannerSettings {
    static const PlannerSettings& Get();

    /// The most contacts on one path: 1 allows no cushion.
    int collisionCount = 0;
    /// The turned directions in each fan.
    int partitionCount = 0;
    /// Pieces count as this much larger when a path is tested for clearance.
    float checkingScaleOffsetFactor = 1;
    /// Their ratio is the length of a path that needs full power, in widths of the board.
    float totalPowerTravelDistance = 0;
    float travelConstant = 1;
};
BOOST_DESCRIBE_STRUCT(PlannerSettings, (),
                      (collisionCount, partitionCount, checkingScaleOffsetFactor, totalPowerTravelDistance,
                       travelConstant))

}  // namespace game::ai
