#pragma once

#include "game/core/Values.h"

namespace game::ai {

/// The configuration's rank tables. Ranges include both ends.
struct RankData {
    /// By the game count divided by 5: whether the search goes straight to invented opponents.
    std::vector<bool> botForcePlay;
    /// By the wins among the last ten games: `x` is the opponent's offset from the player's rank.
    std::vector<core::VectorInt> botOffsetData;
    /// Likewise: the offsets of the ends of the matchmaking window.
    std::vector<core::VectorInt> playerOffsetData;
    /// The opponent's strength for each range of ranks in `botRankData`.
    std::vector<int> botIndex;
    std::vector<core::VectorInt> botRankData;
    /// The weight of the win percentage for each range of game counts in `gameRange`.
    std::vector<int> multiplier;
    std::vector<core::VectorInt> gameRange;
    /// The opponent's strength in a player's first games.
    std::vector<int> firstFive;
    /// And up to the tenth, by win percentage: 100, from 80, from 70, and below.
    std::vector<int> fiveToTen;
};
BOOST_DESCRIBE_STRUCT(RankData, (),
                      (botForcePlay, botOffsetData, playerOffsetData, botIndex, botRankData, multiplier, gameRange,
                       firstFive, fiveToTen))

}  // namespace game::ai
