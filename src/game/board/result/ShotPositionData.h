#pragma once

#include "game/core/Values.h"

namespace game::board {

struct PuckPositionData {
    int puckIndex = 0;
    core::Vector puckPosition;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(PuckPositionData, (), (puckIndex, puckPosition, isActive))

/// Where every coin came to rest, as the shooter tells the other players. Check one that has arrived with the board's
/// `IsValid` before using any of it.
struct ShotPositionData {
    bool isStrikerPocketed = false;
    std::vector<PuckPositionData> puckPositionDatas;
};
BOOST_DESCRIBE_STRUCT(ShotPositionData, (), (isStrikerPocketed, puckPositionDatas))

}  // namespace game::board
