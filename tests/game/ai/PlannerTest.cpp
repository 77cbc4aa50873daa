/*
 * Exercises how computer seats find, rule out and rank shots, and checks the segment crossing
 * query by itself. Apart from that query's test, each test seats two opponents with the same
 * single-shot profile at a ComputerTable, then lays out or pots coins. A seat's aimBot holds the
 * shots its search found and AimAction the one it chose, so the tests read the first for what was
 * considered and the second for the decision.
 */
#include "game/ai/behaviour/AIProfiles.h"
#include "game/ai/planner/AimBot.h"
#include "game/ai/planner/BoardQueries.h"
#include "game/ai/planner/ShotScoring.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/ai/seat/AIStrikerAimAction.h"
#include "game/board/Carrom.h"
#include "support/ComputerTable.h"

namespace {

using namespace game;
using ai::AIShot;
using board::Carrom;
using core::CarromGame;
using core::CoinType;
using enum ai::AIShotType;

/// Plays only this type of shot while it finds one, and without error.
ai::BaseBehaviourProfile Specialist(ai::AIShotType type) {
    // Works on a copy, so the registry's default profile stays as it is for the other tests.
    ai::BaseBehaviourProfile profile = *ai::AIProfiles::Get().behaviourProfileOfDefaultAI;
    profile.shotsPriorityList = {{type, 1000}};
    profile.aIShotErrors.clear();
    return profile;
}

// Seat 0 has nine whites at the start. Four potted leave 5 targets without the queen; five potted
// leave 4 + 1 = 5 with her in front; eight potted leave only her, although one white is still
// there. In free style both colours count, so 19 - 1 = 18 remain.
TEST(Planner, GoesForTheQueenWhenItMayAndOnlyForHerWhenItMust) {
    const struct {
        CarromGame variant;
        std::string_view played;
        size_t targets;
        bool isQueenFirst;
    } cases[]{
        {CarromGame::BLACK_AND_WHITE, "wwww", 5, false},    {CarromGame::BLACK_AND_WHITE, "wwwww", 5, true},
        {CarromGame::BLACK_AND_WHITE, "wwwwwwww", 1, true}, {CarromGame::BLACK_AND_WHITE, "wwwww,Q", 4, false},
        {CarromGame::DISC_POOL, "wwwwwwww", 1, false},      {CarromGame::FREE_STYLE, "b", 18, true},
    };
    const auto profile = Specialist(DIRECT_POCKET);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.played);
        support::ComputerTable table({.variant = test.variant}, profile, profile);
        table.Play(test.played);
        const auto targets = table.Seat(0).aimBot->FindTargets();
        // Fatal on a mismatch, because front() of an empty list is undefined.
        ASSERT_EQ(targets.size(), test.targets);
        EXPECT_EQ(targets.front()->type == CoinType::KING, test.isQueenFirst);
    }
}

TEST(Planner, EveryKindOfPotThatItPlansGoesIn) {
    const struct {
        ai::AIShotType type;
        std::vector<Vec2> coins;
    } cases[]{
        {DIRECT_POCKET, {{2, 1}}},
        {REBOUNCE_POCKET, {{3.6f, 3.2f}}},
        {FOLLOW_POCKET, {{3.9f, 3.8f}, {3, 2.7f}}},
        {THIRD_POCKET, {{2.5f, -2}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(base::EnumName(test.type));
        const auto profile = Specialist(test.type);
        support::ComputerTable table({.variant = CarromGame::DISC_POOL}, profile, profile);
        table.KeepOnly(test.coins);
        const auto turn = table.PlayTurn();
        EXPECT_EQ(turn.type, test.type);
        EXPECT_TRUE(turn.isTargetPotted);
    }
}

TEST(Planner, ACoinInTheWayRulesOutThatPocket) {
    const auto profile = Specialist(DIRECT_POCKET);
    support::ComputerTable table({.variant = CarromGame::DISC_POOL}, profile, profile);
    // Both coins lie on the diagonal to the top right pocket, so the one at (3, 3) stands in the
    // way of the one at (1, 1).
    const auto coins = table.KeepOnly({{1, 1}, {3, 3}});
    table.WaitForAim();
    // A count of zero proves nothing until the search has ended, as the shot could still be found
    // later.
    table.WaitUntil([&] { return !table.Seat(0).aimBot->IsSearching(); });
    const board::CarromHole* blocked = Carrom::Instance->GetThisCarromHole(board::CarromHoleType::TOP_RIGHT);
    const auto potsThere = [&](const board::Coin* coin) {
        return std::ranges::count_if(table.Seat(0).aimBot->aiShots, [&](const AIShot& shot) {
            return shot.coin.Get() == coin && shot.hole.Get() == blocked && shot.type < JUST_HIT_MY_COIN;
        });
    };
    EXPECT_EQ(potsThere(coins[0]), 0);
    EXPECT_GT(potsThere(coins[1]), 0);
}

TEST(BoardQueries, SegmentsCrossOnlyWithinBothAndTheLinesMeetingPointComesEitherWay) {
    const struct {
        Vec2 p1, p2, p3, p4;
        bool crosses;
        Vec2 point;
    } cases[]{
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
        {{0, 0}, {2, 0}, {2, -1}, {2, 1}, true, {2, 0}},
        // Short of the second segment, and beyond the first.
        {{0, 0}, {2, 0}, {1, 1}, {1, 3}, false, {1, 0}},
        {{0, 0}, {1, 0}, {3, -1}, {3, 1}, false, {3, 0}},
    };
    for (const auto& [p1, p2, p3, p4, crosses, point] : cases) {
        const ai::Intersection found = ai::FindIntersection(p1, p2, p3, p4);
        EXPECT_EQ(found.crosses, crosses) << point.x;
        EXPECT_NEAR(Distance(found.point, point), 0, 1e-6f) << point.x;
    }
    // Beside the first segment, and along it.
    for (const float y : {1.0f, 0.0f}) {
        // With y at 0 the segments overlap from x = 1 to 2, yet this is no crossing: parallel
        // lines have no single meeting point, which the NaN coordinates report.
        const ai::Intersection parallel = ai::FindIntersection({0, 0}, {2, 0}, {1, y}, {3, y});
        EXPECT_FALSE(parallel.crosses);
        EXPECT_TRUE(std::isnan(parallel.point.x) && std::isnan(parallel.point.y)) << y;
    }
}

TEST(Planner, ScoresByTypeGeometryAndQueenAndKeepsTheOrderOfEquals) {
    auto profile = Specialist(DIRECT_POCKET);
    profile.shotSelectionAngleCurve = {{0, 1}, {1, 0}};
    profile.angleForShotScanning = 60;
    profile.kingPriority = 7;
    support::ComputerTable table({}, profile, profile);
    board::Coin& queen = *Carrom::Instance->coinKing;
    const Vec2 back = Normalized(Vec2(-1));
    // The power serves as a label by which the sorted shots are told apart. Striker, hit point,
    // queen and pocket stay on one diagonal, and the cut turns only the outgoing direction.
    const auto shot = [&](ai::AIShotType type, float cut, float label) {
        return AIShot{.type = type,
                      .power = label,
                      .coin = queen,
                      .hole = Carrom::Instance->GetThisCarromHole(board::CarromHoleType::TOP_RIGHT),
                      .intermediateHits = {{.point = ai::kStrikerContactDistance * back, .outDir = Rotated(back, cut)}},
                      .strikerPos = 3.0f * back};
    };
    Carrom::isBreak = true;
    // Cuts of 70 and 80 both exceed the scanning angle of 60 and score alike, so label 1 must stay
    // ahead of label 2. The cut of 30 lies at 30 / 60 = 0.5 on the curve and earns half.
    std::vector shots{shot(JUST_HIT_MY_COIN_WITH_REBOUNCE, 0, 0), shot(DIRECT_POCKET, 70, 1),
                      shot(DIRECT_POCKET, 80, 2), shot(DIRECT_POCKET, 30, 3)};
    ai::SortShotsBasedOnPriority(shots, profile);

    using testing::Field;
    EXPECT_THAT(shots, ElementsAre(Field(&AIShot::power, 3), Field(&AIShot::power, 1), Field(&AIShot::power, 2),
                                   Field(&AIShot::power, 0)));
    // 17.4 for the length, 16.5 for the cut and 17.9 for the distance, each cut down by itself.
    EXPECT_EQ(shots.front().priority, 1000 + 17 + 16 + 17 + 7);
    // The rebounding hit is not in the priority list, so the queen's 7 is all it gets.
    EXPECT_EQ(shots.back().priority, 7);
}

TEST(Planner, AvoidsTheCoinThatItPlayedLast) {
    const auto profile = Specialist(DIRECT_POCKET);
    support::ComputerTable table({.variant = CarromGame::DISC_POOL}, profile, profile);
    const auto coins = table.KeepOnly({{3.5f, 3.5f}, {-1, 0}});
    table.WaitUntil([&] { return table.Seat(0).AimAction().aiShot.coin != nullptr; });
    EXPECT_EQ(table.Seat(0).AimAction().aiShot.coin.Get(), coins[0]);
    // Chooses again while the last choice still names coins[0], so the other coin must come up.
    table.Seat(0).AimAction().SetRandomShot();
    EXPECT_EQ(table.Seat(0).AimAction().aiShot.coin.Get(), coins[1]);
}

}  // namespace
