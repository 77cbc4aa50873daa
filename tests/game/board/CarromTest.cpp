/*
 * Checks the board without players: the layouts it racks, where a coin goes when it returns, which
 * saved records it accepts, the text form of a position and the camera that turns around it. Most
 * tests rack a TestBoard, change coins directly and then look at the Carrom's lists and positions.
 * Its coins list holds what is in play, whereas allCoins also keeps the coins taken off, so sizes
 * of the first show whether a coin was really removed or returned.
 */
#include "engine/render/Camera.h"
#include "game/board/CoinPosition.h"
#include "game/board/result/PositionData.h"
#include "game/board/result/ShotPositionData.h"
#include "game/core/match/CameraManager.h"
#include "game/rules/snapshot/CarromGameData.h"
#include "support/TestBoard.h"

namespace game::board {
namespace {

using core::FreeStyleMode;
using support::TestBoard;

TEST(Layouts, HoldEachColourEquallyAndLeaveAirBetweenAllSpots) {
    for (const FreeStyleMode mode : {FreeStyleMode::BLACK_AND_WHITE, FreeStyleMode::DISCPOOL}) {
        for (int count = 5; count <= 12; ++count) {
            const CoinPosition& layout = CoinPositionInfo::Of(mode).GetCoinPosition(count);
            std::map<core::CoinType, int> used;
            // Adds the flag as 0 or 1, so each colour's sum is its number of active slots.
            for (int slot = 0; slot < kCoinSlotCount; ++slot)
                used[CoinTypeOfSlot(slot)] += layout.isCoinActive.at(slot);
            EXPECT_EQ(used[core::CoinType::A], count);
            EXPECT_EQ(used[core::CoinType::B], count);
            EXPECT_EQ(used[core::CoinType::KING], mode == FreeStyleMode::DISCPOOL ? 0 : 1);

            for (const auto& [spots] : layout.clusterRotationPositions) {
                // The start value only has to exceed the required gap, since it is replaced by the
                // first smaller distance.
                float nearest = 1;
                for (int i = 0; i < kCoinSlotCount; ++i) {
                    // Visits each pair once and includes the spots of inactive slots, so the gap
                    // holds whatever the coin count.
                    for (int j = 0; j < i; ++j) nearest = std::min(nearest, Distance(spots.at(i), spots[j]));
                }
                EXPECT_GT(nearest, 2 * Coin::RADIUS + 0.005f);
            }
        }
    }
}

TEST(Carrom, ACoinReturnsToTheFirstFreeSpotOrElseAlongTheSpiral) {
    TestBoard board;
    board.Rack(12);
    Coin& coin = *board.carrom.allCoins[7];
    const Vec2 home = coin.gameObject.Position();
    // Returns the coin in the order the board needs: out of the list in play, then inactive, then
    // added again without a pocket to name.
    const auto takeAndReturn = [&] {
        board.carrom.RemoveCoin(coin);
        coin.Deactivate();
        board.carrom.AddCoin(coin, nullptr);
        return coin.gameObject.Position();
    };
    // The other 24 coins fill their spots, which leaves its own as the only free one.
    EXPECT_EQ(takeAndReturn(), home);

    // Nudged, the other coins cover every spot of the layout.
    for (Coin* other : board.carrom.allCoins)
        other->gameObject.SetPosition(other->gameObject.Position() + Vec2(0.1f, 0));
    const Vec2 spot = takeAndReturn();
    EXPECT_NE(spot, home);
    EXPECT_LT(Length(spot), 2);
    // All 25 coins are in play again, so the coin was added once and not twice.
    EXPECT_EQ(board.carrom.coins.size(), 25u);
    for (const Coin* other : board.carrom.allCoins)
        EXPECT_TRUE(other == &coin || Distance(other->gameObject.Position(), spot) > 0.524f);
}

TEST(Carrom, ACoinThatLeftTheBoardComesBackAtRest) {
    TestBoard board;
    board.Rack(5);
    Coin& coin = *board.carrom.coinKing;
    coin.gameObject.SetPosition({0, 20});
    // Gives the coin speed before it is taken off. If any were left on its return, it would drift
    // from the centre during the ten steps below.
    coin.myRigidbody->AddForce(20000, {1, 0});
    board.Step();
    ASSERT_FALSE(coin.isActive);
    // Five of each colour and the queen make 11, less the one that left.
    EXPECT_EQ(board.carrom.coins.size(), 10u);

    board.carrom.AddCoin(coin, nullptr);
    board.Step(10);
    EXPECT_EQ(coin.gameObject.Position(), Vec2(0));
    EXPECT_FALSE(Carrom::isBreak);
}

TEST(Carrom, RefusesFaultyRecordsWithoutChangingAnything) {
    using Data = rules::CarromGameData;
    TestBoard board;
    board.Rack(5);
    Data sound{.coinCount = 9};
    // Nine of each colour and the queen use slots 0 to 18. The slots above are flagged, which is
    // why their x of 500 is accepted.
    for (int id = 0; id < kCoinSlotCount; ++id) sound.coinDatas.push_back({id, id > 18, {id > 18 ? 500 : 1, 0}});
    ASSERT_TRUE(board.carrom.IsValid(sound));

    const std::function<void(Data&)> faults[]{
        [](Data& data) { data.coinCount = 13; },
        [](Data& data) { data.coinRotation = -1; },
        [](Data& data) { data.coinRotation = kRotationCount; },
        [](Data& data) { data.coinDatas[18].id = 17; },
        [](Data& data) { data.coinDatas[24].id = 25; },
        [](Data& data) { data.coinDatas[3].position.y = 6; },
        [](Data& data) { data.coinDatas[20].position.x = NAN; },
        [](Data& data) { data.shotInfo.outsideCoins = {-1}; },
    };
    for (const auto& spoil : faults) {
        // Each fault spoils a fresh copy, so a refusal can only be due to that one fault.
        Data data = sound;
        spoil(data);
        // The pointer difference is the index of the failing case.
        EXPECT_FALSE(board.carrom.SetCarromGameData(data)) << &spoil - faults;
    }
    // Still the 11 coins of the rack, so no record was applied in part.
    EXPECT_EQ(board.carrom.coins.size(), 11u);
    EXPECT_FALSE(board.carrom.SetCoinRotation(kRotationCount));

    ShotPositionData positions;
    // An x of 9 lies off the board, which is fine only while the coin is inactive; the same spot
    // is refused once slot 4 becomes active.
    for (int slot = 0; slot < kCoinSlotCount; ++slot) positions.puckPositionDatas.push_back({slot, {9, 0}, false});
    EXPECT_TRUE(board.carrom.IsValid(positions));
    positions.puckPositionDatas[4].isActive = true;
    EXPECT_FALSE(board.carrom.IsValid(positions));
    // The position is good this time, so the refusal comes from the id alone.
    positions.puckPositionDatas[4] = {99, {0, 0}, true};
    EXPECT_FALSE(board.carrom.IsValid(positions));
}

TEST(PositionData, ReadsWhatItWritesAndNothingElse) {
    EXPECT_EQ((PositionData{3, 1.234f, -0.5f}).ToString(), "3:1.23,-0.50>");
    EXPECT_EQ(PositionData::Parse("3:1.23,-0.50").value().ToString(), "3:1.23,-0.50>");
    // Covers missing parts, swapped separators, a letter as id, trailing text, a value that is no
    // number and one too large for a float.
    for (const char* text : {"", "3", "3:1", "3,1:2", "x:1,2", "3:1,2x", "3:nan,0", "3:1,1e99"})
        EXPECT_FALSE(PositionData::Parse(text)) << text;
}

TEST(CameraManager, TurnsAboutTheBoardsCentreAndKeepsTheBoardInView) {
    TestBoard board;
    core::CameraManager& cameras = *core::CameraManager::Instance;
    const Vec2 center = cameras.mainCamera->WorldToScreenPoint({0, 0});
    const Vec2 corner = cameras.mainCamera->WorldToScreenPoint({5.9f, 5.9f});
    EXPECT_NEAR(corner.x, Screen::kWidth - 15, 10);

    cameras.AnimateCamera(180);
    board.Wait(0.5);
    // Halfway through a half turn the camera stands near 90 degrees. The sign is ignored, as it
    // may turn either way.
    EXPECT_NEAR(std::abs(cameras.gameObject.Rotation()), 90, 15);
    board.Wait(0.6);
    EXPECT_LT(Distance(cameras.mainCamera->WorldToScreenPoint({0, 0}), center), 0.01f);
    // After half a turn the opposite corner must appear exactly where this one was.
    EXPECT_LT(Distance(cameras.mainCamera->WorldToScreenPoint({-5.9f, -5.9f}), corner), 0.01f);
}

}  // namespace
}  // namespace game::board
