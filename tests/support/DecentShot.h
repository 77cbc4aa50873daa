#pragma once

#include "game/Game.h"

namespace support {

struct PlannedShot {
    /// The striker's place on its baseline, 0 to 1.
    float ratio = 0.5f;
    engine::Vec2 direction{0, 1};
    float power = 1;
};

/// For the seat on turn: the easiest straight pot of a coin that it wants, or else a hard hit on such a coin.
PlannedShot PlanDecentShot();

/// Any free place, direction and power.
PlannedShot PlanWildShot();

}  // namespace support
