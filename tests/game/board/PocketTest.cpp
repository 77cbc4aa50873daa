/*
 * Follows what falls into a pocket or leaves the board, from the moment it is caught until it is
 * gone. The fixture moves pieces straight to the top right pocket, lets time pass and reads the
 * current ShotInfo, which lists pieces in the order they went in. A caught coin leaves the board's
 * list at once but stays active while it sinks, and the holes report ready only when the last one
 * is done.
 */
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/seats/BasePlayer.h"
#include "support/MatchTable.h"

namespace game::board {
namespace {

using testing::ElementsAre;

class Pocket : public testing::Test {
protected:
    Pocket() { table.WaitForAim(); }

    // Slot 0 is the queen, slot 1 a white coin and slot 2 a black one. The offset of 0.2 on both
    // axes puts the coin about 0.28 from the centre, so it still has to be drawn in.
    Coin& Drop(int slot) {
        Coin& coin = *carrom.allCoins[slot];
        coin.gameObject.SetPosition(center - Vec2(0.2f));
        return coin;
    }
    ShotInfo& Shot() const { return *table.Variant().shotInfo; }

    // Must stay the first member: the two below are initialised from the board that it creates.
    support::MatchTable table;
    Carrom& carrom = *Carrom::Instance;
    const Vec2 center = carrom.GetThisCarromHole(CarromHoleType::TOP_RIGHT)->gameObject.Position();
};

TEST_F(Pocket, ACoinCentresShrinksAndIsGoneAfterSixTenthsOfASecond) {
    Coin& coin = Drop(1);
    table.Wait(0.55);
    EXPECT_THAT(Shot().pocketedCoins, ElementsAre(&coin));
    EXPECT_EQ(carrom.coins.size(), 18u);
    EXPECT_LT(Distance(coin.gameObject.Position(), center), 1e-5f);
    EXPECT_FLOAT_EQ(coin.gameObject.LocalScale().x, 0.9f);
    EXPECT_TRUE(coin.isActive);
    // At 0.55 seconds the coin is already counted but still sinking; the 0.1 added below takes it
    // past 0.6.
    EXPECT_FALSE(carrom.CheckIfEveryHoleIsReady());

    table.Wait(0.1);
    EXPECT_FALSE(coin.gameObject.IsActive());
    EXPECT_TRUE(carrom.CheckIfEveryHoleIsReady());
}

TEST_F(Pocket, IsBusyUntilItsLastCoinHasSunkAndTheShotIsThenSorted) {
    const Coin& white = Drop(1);
    // The later coins go in while the first is sinking, so the pocket must wait for them and not
    // just for the first.
    table.Wait(0.3);
    const Coin& black = Drop(2);
    const Coin& queen = Drop(0);
    ASSERT_TRUE(table.WaitUntil([&] { return carrom.CheckIfEveryHoleIsReady(); }, 1));
    EXPECT_FALSE(black.isActive);

    Shot().Construct();
    EXPECT_THAT(Shot().myPocketedCoins, ElementsAre(&white));
    EXPECT_THAT(Shot().opponentPocketedCoins, ElementsAre(&black));
    EXPECT_THAT(Shot().blackAndWhitePocketedCoins, ElementsAre(&white, &black));
    EXPECT_EQ(Shot().coinKing.Get(), &queen);
}

TEST_F(Pocket, TakesASlowStrikerAndLetsAFastOneCross) {
    Striker& striker = *table.controller->currentPlayer->striker;
    const auto rollAtPocket = [&](float force) {
        // Clears the speed of the roll before, which would add to the new push.
        striker.myRigidbody->ResetToDefault();
        striker.gameObject.SetPosition(center - Vec2(0.8f));
        striker.myRigidbody->AddForce(force, Normalized(Vec2(1)));
        table.Wait(0.15);
    };
    // The fast roll has to come first, because the flag stays set for the shot once the striker is
    // pocketed.
    rollAtPocket(120000);
    EXPECT_FALSE(Shot().isStrikerPocketed);
    rollAtPocket(25000);
    EXPECT_TRUE(Shot().isStrikerPocketed);
    table.Wait(0.6);
    EXPECT_FALSE(striker.isEnabled);
}

TEST_F(Pocket, WhatLeavesTheBoardIsRecordedOnceAndNotAsPocketed) {
    Striker& striker = *table.controller->currentPlayer->striker;
    carrom.coinKing->gameObject.SetPosition({0, 12});
    striker.gameObject.SetPosition({12, 0});
    // Several steps pass with the coin outside, so one recorded on each step would be listed more
    // than once.
    table.Step(3);
    EXPECT_THAT(Shot().outsideCoins, ElementsAre(carrom.coinKing.Get()));
    EXPECT_TRUE(Shot().pocketedCoins.empty());
    EXPECT_TRUE(Shot().isStrikerOutside);
    EXPECT_FALSE(striker.isEnabled);
}

}  // namespace
}  // namespace game::board
