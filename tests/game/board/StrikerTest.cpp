/*
 * Tests the striker through a turn: finding its spot on the baseline, sliding in and out, being
 * pulled and released, and predicting where a coin will go. The fixture holds references to
 * White's seat, striker and aim action on a running MatchTable, and the tests lay coins, set the
 * trajectory and work the button as a player would. Button, trajectory and power action share the
 * shot's state, so the order of press, aim and release decides whether a shot is made.
 */
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/actions/StrikerAimAction.h"
#include "game/board/actions/StrikerPowerAction.h"
#include "game/board/pockets/CarromHole.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/AimGuide.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/rules/seats/BasePlayer.h"
#include "support/MatchTable.h"

namespace game::board {
namespace {

constexpr float kBaseline = -3.6f;

// Allows a distance of a thousandth, since positions come out of float arithmetic, and prints the
// actual point on failure.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(expected)) < 1e-3f;
}

/// White is ready to aim from the front side.
class StrikerTest : public testing::Test {
protected:
    StrikerTest() { table.WaitForAim(); }

    /// Leaves only these coins on the board.
    static void LayCoins(const std::vector<Vec2>& places) {
        // A copy, so the loop does not depend on the board's own list, which may change as coins
        // come and go. Places beyond the number of coins are ignored.
        const auto coins = Carrom::Instance->coins;
        for (size_t i = 0; i < coins.size(); ++i)
            i < places.size() ? coins[i]->Activate(places[i]) : coins[i]->Deactivate();
    }

    Vec2 Position() const { return striker.gameObject.Position(); }
    bool HasShot() const { return seat.actionHandler->strikerPowerAction->IsHitted(); }

    // The line is set after the press because a press discards the power left from before.
    void PullAndRelease(float power) {
        striker.strikerButton->OnPress();
        striker.trajectory->SetTrajactoryFromDirectionAndPowerValue(0, power);
        striker.strikerButton->OnRelease();
    }

    // Declared first, since the references below are taken from it when they are initialised.
    support::MatchTable table;
    rules::BasePlayer& seat = *table.controller->players[0];
    Striker& striker = *seat.striker;
    StrikerAimAction& aim = *seat.actionHandler->strikerAimAction;
};

// The spots lie 0.1475 apart. A coin in the middle is cleared after five steps on either side, and
// the left wins the tie at -0.7375. With the coin at -0.3 the right is nearer: three steps give
// 0.4425, some 0.74 away from it. A full wall leaves no free spot, so the striker stays in the
// middle.
TEST_F(StrikerTest, TakesTheFreeSpotNearestTheMiddleAndPrefersTheLeft) {
    constexpr float kStep = 2.95f / 20;
    std::vector<Vec2> wall;
    for (int i = -5; i <= 5; ++i) wall.emplace_back(0.6f * float(i), kBaseline);
    const std::pair<std::vector<Vec2>, float> cases[] = {
        {{}, 0}, {{{0, kBaseline}}, -5 * kStep}, {{{-0.3f, kBaseline}}, 3 * kStep}, {wall, 0}};

    for (const auto& [coins, x] : cases) {
        LayCoins(coins);
        striker.ShowWithoutAnimation();
        EXPECT_THAT(Position(), IsAt(Vec2(x, kBaseline)));
        // The slider runs from 0 to 1 over the 5.9 of the baseline, so x = -0.7375 reads 0.5 -
        // 0.125 = 0.375.
        EXPECT_NEAR(aim.CurrentRatio(), 0.5f + x / 5.9f, 1e-4f);
    }
}

TEST_F(StrikerTest, SlidesInFromBehindAfterATurnChangeAndGlidesBackOtherwise) {
    striker.gameObject.SetPosition({3, 3});
    table.Pot("w");
    table.WaitUntil([&] { return seat.isMyTurn; });
    table.Wait(0.1);
    // Still on its way from (3, 3) after a tenth of a second, so it glides and does not jump.
    EXPECT_GT(Position().y, 0);

    table.WaitForAim();
    table.Pot("");
    const rules::BasePlayer& opponent = *table.controller->players[1];
    table.WaitUntil([&] { return opponent.isMyTurn; });
    // The newcomer starts well behind its own baseline at y = 3.6 and slides in from there.
    EXPECT_GT(opponent.striker->gameObject.Position().y, 8);
    table.Wait(0.6);
    // The button stays dead until the slide is over, between 0.6 and 0.8 seconds after the turn
    // began.
    EXPECT_FALSE(opponent.striker->strikerButton->isInteractable);
    table.Wait(0.2);
    EXPECT_TRUE(opponent.striker->strikerButton->isInteractable);
    EXPECT_THAT(opponent.striker->gameObject.Position(), IsAt(Vec2(0, -kBaseline)));
    EXPECT_FALSE(striker.gameObject.IsActive());
}

TEST_F(StrikerTest, SlidingOutAcrossAPocketIsNobodysFoul) {
    // Next to the bottom right pocket, so the striker passes over it on its way off the board.
    striker.gameObject.SetPosition({4.65f, -3.9f});
    table.Pot("");
    table.WaitForAim();
    EXPECT_EQ(table.SeatOnTurn(), 1);
    EXPECT_FALSE(table.Variant().shotInfo->isStrikerPocketed);
}

TEST_F(StrikerTest, ShootsOnlyFromAFreeSpotAndWithEnoughPower) {
    LayCoins({{2.95f, kBaseline}});
    // The ratio 1 is the right end, x = 2.95, exactly where the coin lies, so even full power must
    // not shoot.
    aim.SetStrikerPosition(1);
    PullAndRelease(1);
    EXPECT_FALSE(HasShot());

    aim.SetStrikerPosition(0.5f);
    // The least power that counts lies between 0.07 and 0.09.
    PullAndRelease(0.07f);
    EXPECT_FALSE(HasShot());
    PullAndRelease(0.09f);
    EXPECT_TRUE(HasShot());

    table.Wait(0.95);
    EXPECT_TRUE(seat.isMyTurn) << "even the weakest shot lasts a second";
    table.Wait(0.1);
    EXPECT_FALSE(seat.isMyTurn);
}

TEST_F(StrikerTest, ATapWithinOneFrameDoesNotUseTheLastShotsPower) {
    // Leaves full power on the line; press and release then follow with no frame between them that
    // could refresh it.
    striker.trajectory->SetTrajactoryFromDirectionAndPowerValue(0, 1);
    striker.strikerButton->OnPress();
    striker.strikerButton->OnRelease();
    EXPECT_FALSE(HasShot());
}

TEST_F(StrikerTest, AnglesRunFromEachSidesUpTowardsItsRight) {
    for (const auto& [index, right] : {std::pair{0, Vec2(1, 0)}, {1, Vec2(-1, 0)}}) {
        Trajectory& line = *table.controller->players[index]->striker->trajectory;
        line.SetTrajactoryFromDirectionAndPowerValue(90, 0.5f);
        EXPECT_THAT(line.GetDirectionOfTrajactory(), IsAt(right));
        EXPECT_NEAR(line.GetPowerAmount(), 0.5f, 1e-4f);
        // Angles past 180 must come back as they were, 200 as 200 and not as -160.
        for (const float angle : {30.0f, 170.0f, 200.0f, 315.0f})
            EXPECT_NEAR(line.GetAngle(line.GetDirection(angle)), angle, 0.01f);
    }
}

TEST_F(StrikerTest, TheGuideMarksAPocketOnlyWhileTheCoinsWayIsClear) {
    const Vec2 pocket{4.62f, 4.62f};
    const Vec2 coin = Lerp(Position(), pocket, 0.5f);
    const AimGuide& guide = *striker.gameObject.GetInChildren<AimGuide>();
    // Coins are laid before the line is set, so the prediction is made for the new layout.
    const auto predicted = [&](const std::vector<Vec2>& coins, Vec2 direction) {
        LayCoins(coins);
        striker.trajectory->SetTrajactoryFromDirectionAndPowerValue(direction, 1);
        return guide.PredictedPocket();
    };
    const CarromHole* topRight = Carrom::Instance->GetThisCarromHole(CarromHoleType::TOP_RIGHT);

    EXPECT_EQ(predicted({coin}, coin - Position()), nullptr) << "the guide is off";
    striker.trajectory->SetAimGuideState(true);
    EXPECT_EQ(predicted({coin}, coin - Position()), topRight);
    // The second coin stands halfway between the first and the pocket.
    EXPECT_EQ(predicted({coin, Lerp(coin, pocket, 0.5f)}, coin - Position()), nullptr);

    // Off the left cushion, where the striker's centre turns at x = -4.65.
    const Vec2 mirroredPocket{-2 * 4.65f - pocket.x, pocket.y};
    const Vec2 mirroredCoin = Lerp(Position(), mirroredPocket, 0.9f);
    EXPECT_EQ(predicted({{-2 * 4.65f - mirroredCoin.x, mirroredCoin.y}}, mirroredPocket - Position()), topRight);
    // The same line without a coin marks nothing, as the guide names the pocket of a coin and not
    // of the striker.
    EXPECT_EQ(predicted({}, mirroredPocket - Position()), nullptr);
}

TEST_F(StrikerTest, OutlivesItsSeat) {
    // From here on only the striker is used, which has to take a press and hide itself without a
    // seat.
    table.Vacate(0);
    striker.strikerButton->OnPress();
    table.Variant().nextTurnData.isChangeTurn = true;
    striker.Hide();
    table.Wait(0.6);
    EXPECT_FALSE(striker.gameObject.IsActive());
}

}  // namespace
}  // namespace game::board
