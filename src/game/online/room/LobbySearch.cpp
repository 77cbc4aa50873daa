/*
 * Expresses one wanted match in two ways: as the properties a new room carries and as the filter
 * that finds such a room. Both sides must agree on what C0 to C4 mean.
 */
#include "game/online/room/LobbySearch.h"

#include "game/ai/matches/RankCalculator.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::online {
namespace {

/// Keeps tiers apart from coin counts.
constexpr int kFirstTierValue = 1000;
// With these two a room passes the any-rank filter, and also lies around a narrower window such as
// 10 to 20.
constexpr int kLowestRank = 1;
constexpr int kHighestRank = 100;

}  // namespace

LobbySearch LobbySearch::OfCurrentMatch() {
    const core::GameManager& game = *core::GameManager::Instance;
    const bool tiersMeet = core::DataManager::Instance->initialData.isCrossMM;
    return {.carromGame = game.currentCarromGame->carromGame,
            .gameType = game.gameType,
            .roomString = tiersMeet ? game.coinCount : kFirstTierValue + game.currentSelectedRoom->roomId,
            .minRank = ai::RankCalculator::Instance->minRank,
            .maxRank = ai::RankCalculator::Instance->maxRank};
}

NetworkProperties LobbySearch::RoomProperties() const {
    // The filter compares strictly, so the window is drawn in for an equal one to find it.
    return {{"C0", static_cast<int>(carromGame)},
            {"C1", roomString},
            {"C2", acceptsAnyRank ? kLowestRank : minRank + 1},
            {"C3", acceptsAnyRank ? kHighestRank : maxRank - 1},
            {"C4", static_cast<int>(gameType)}};
}

// The three rank cases are: the room's low end lies inside the window, its high end does, or the
// room encloses the window. For 10 to 20, an equal search's room holds 11 and 19 and matches.
std::string LobbySearch::GetStringForMatchMaking() const {
    const std::string ranks =
        acceptsAnyRank ? "C2 > 0 AND C3 < 1000"
                       : fmt::format("((C2 > {0} AND C2 < {1}) OR (C3 < {1} AND C3 > {0}) OR (C2 < {0} AND C3 > {1}))",
                                     minRank, maxRank);
    return fmt::format("C0 = {} AND C4 = {} AND C1 = {} AND {}", static_cast<int>(carromGame),
                       static_cast<int>(gameType), roomString, ranks);
}

}  // namespace game::online
