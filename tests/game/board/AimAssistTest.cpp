/*
 * Covers the help that shows the aim guide: what it costs, when an unused one is given back and
 * how long it lasts. The price is plain arithmetic on the data model, while the other tests spawn
 * an AimAssistManager on an online table and read its effect from the DataManager and the
 * striker's trajectory.
 */
#include <climits>

#include "game/board/assist/AimAssistManager.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/data/DataManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "support/MatchTable.h"

namespace game::board {
namespace {

TEST(AimAssist, ThePriceRisesToItsCeilingWithoutOverflowing) {
    const AimAssistDataModel prices{.baseAimAssistCost = 10, .aimAssistMultiplier = 2, .aimAssistMaxCost = 30};
    EXPECT_EQ(prices.CostAfter(10), 20);
    EXPECT_EQ(prices.CostAfter(20), 30);
    EXPECT_EQ(prices.CostAfter(0), 0);
    // Doubling this value would pass INT_MAX by one, so it must reach the ceiling without the
    // product overflowing.
    EXPECT_EQ(prices.CostAfter(INT_MAX / 2 + 1), 30);
}

TEST(AimAssist, AnUnusedHelpComesBackFreeOnlyIfItsTurnResumesSoon) {
    for (const auto& [secondsAway, comesBack] : {std::pair{30, true}, {50, false}}) {
        support::MatchTable table({.gameMode = core::GameMode::ONLINE});
        core::DataManager& data = *core::DataManager::Instance;
        data.AimAssists = 2;
        AimAssistManager& closed = table.Root().Spawn<AimAssistManager>();
        EXPECT_TRUE(closed.OnUseAimAssist());
        EXPECT_FALSE(closed.OnUseAimAssist());

        closed.gameObject.Destroy();
        table.Step();
        table.clock.Advance(secondsAway);
        const AimAssistManager& restarted = table.Root().Spawn<AimAssistManager>();
        AimAssistManager::RaiseOnAimAssistUpdate();

        EXPECT_EQ(restarted.isAimAssistOn, comesBack);
        EXPECT_EQ(data.IsAimAssistOn.Get(), comesBack);
        // One help was paid for, 2 - 1 = 1, whether or not it came back.
        EXPECT_EQ(data.AimAssists.Get(), 1);
    }
}

TEST(AimAssist, TheGuideLastsOneTurn) {
    support::MatchTable table({.gameMode = core::GameMode::ONLINE});
    core::DataManager::Instance->AimAssists = 1;
    const Trajectory& line = *table.controller->currentPlayer->striker->trajectory;
    table.Root().Spawn<AimAssistManager>().OnUseAimAssist();
    EXPECT_TRUE(line.isGuideOn);
    // White pots its own coin and shoots again, so the guide must go off even when the same player
    // stays on turn.
    table.Pot("w");
    table.WaitForAim();
    EXPECT_FALSE(line.isGuideOn);
}

}  // namespace
}  // namespace game::board
