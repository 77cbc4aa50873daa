/*
 * Holds the point values and target table that free style loads from its settings, described for
 * Boost so that code can walk the fields by name.
 */
#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::rules {

/// The free-style target for one coin count and mode.
struct TotalPointsInfo {
    int numberOfPucks = 0;
    core::FreeStyleMode gameMode = core::FreeStyleMode::BLACK_AND_WHITE;
    int totalScoreToMake = 0;
};
BOOST_DESCRIBE_STRUCT(TotalPointsInfo, (), (numberOfPucks, gameMode, totalScoreToMake))

/// assets/data/free-style.json
struct FreeStyleSettings {
    int blackPoint = 0;
    int whitePoint = 0;
    int kingPoint = 0;
    std::vector<TotalPointsInfo> totalPointsInfos;
};
// A field left out of this list stays invisible to code that walks the described members.
BOOST_DESCRIBE_STRUCT(FreeStyleSettings, (), (blackPoint, whitePoint, kingPoint, totalPointsInfos))

}  // namespace game::rules
