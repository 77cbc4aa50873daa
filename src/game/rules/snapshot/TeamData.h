#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::rules {

/// A team in a snapshot. `teamPlayerId`, `sideId` and `isTeamCoveringQueen` have one entry for each seat.
struct TeamData {
    std::vector<int> teamPlayerId;
    /// Values of `PlayerSideType`.
    std::vector<int> sideId;
    core::CoinType coinType = core::CoinType::NONE;
    std::vector<int> coinIds;
    bool isOurCoinPocketedOnce = false;
    int dueCounter = 0;
    /// The team must cover the queen when any entry is set.
    std::vector<bool> isTeamCoveringQueen;
    bool isKingCoverDoneByTeam = false;
    int score = 0;
};
BOOST_DESCRIBE_STRUCT(TeamData, (),
                      (teamPlayerId, sideId, coinType, coinIds, isOurCoinPocketedOnce, dueCounter, isTeamCoveringQueen,
                       isKingCoverDoneByTeam, score))

}  // namespace game::rules
