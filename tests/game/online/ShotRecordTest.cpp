/*
 * Records a real shot on a test board, replays it from its units and checks that a coin comes to
 * rest in the same place. The text forms used for frames and numbers are checked on their own.
 */
#include <gmock/gmock.h>

#include "game/online/record/BaseConvertor.h"
#include "game/online/record/CarromShotRecorder.h"
#include "game/online/record/CarromShotSimulator.h"
#include "support/TestBoard.h"

namespace game::online {
namespace {

TEST(ShotRecord, UnitsInAnyOrderReplayTheShot) {
    support::TestBoard board;
    auto& recorder = board.Root().Add<CarromShotRecorder>();
    auto& simulator = board.Root().Add<CarromShotSimulator>();
    board.Break(support::TestBoard::kStrongestFullForce);
    const auto shot = recorder.StartRecording(board.striker);
    ASSERT_TRUE(shot && board.Settle());
    board.Wait(0.1);
    recorder.StopRecording();
    ASSERT_GT(shot->units.size(), 2u);
    const board::Coin& coin = *board.carrom.coins.front();
    const Vec2 rest = coin.gameObject.Position();

    board.Rack(9);
    bool hasStarted = false;
    bool isDone = false;
    simulator.StartSimulation(
        board.striker, [&] { hasStarted = true; }, [&] { isDone = true; });
    // Sent last to first, so the opening unit arrives at the end and the replay must wait for it.
    for (auto unit = shot->units.rbegin(); unit != shot->units.rend(); ++unit) {
        board.Step();
        EXPECT_FALSE(hasStarted);
        simulator.OnNetworkShotUnitReceived(*unit);
    }
    // Ten recorded frames in three units give 2 * 10 - 3 = 17, or 19 if the last unit is empty.
    EXPECT_EQ(simulator.shotData.frames.size(),
              2 * recorder.shotData.frames.size() - shot->units.size() + (shot->units.back().data.empty() ? 2 : 0));
    ASSERT_TRUE(board.WaitUntil([&] { return isDone; }));
    EXPECT_LT(Distance(coin.gameObject.Position(), rest), 0.01f);

    board.Rack(10);
    EXPECT_FALSE(recorder.StartRecording(board.striker));
}

TEST(ShotRecord, TheTextFormats) {
    const auto frame = FrameData::Parse("3:1.25,-0.40>19:0.00,-2.10&");
    // 1.25 + 0.65 * (2.25 - 1.25) is 1.90. Coin 19 is missing from the target and drops out.
    EXPECT_EQ(frame->Towards(*FrameData::Parse("3:2.25,-0.40&"), 0.65f).ToString(), "3:1.90,-0.40&");
    EXPECT_EQ(frame->ToString(), "3:1.25,-0.40>19:0.00,-2.10&");
    EXPECT_EQ(FrameData::Parse("&")->ToString(), "&");
    EXPECT_FALSE(FrameData::Parse("3:1.25&"));

    // Two digits in base 62 reach 62 * 62 - 1 = 3843.
    EXPECT_EQ(BaseConvertor().MaxValue(), 3843);
    EXPECT_EQ(BaseConvertor::IntToBase(3844), "100");
    EXPECT_EQ(BaseConvertor::BaseToInt("1A"), 72);
    // Seven digits exceed a 32-bit int.
    EXPECT_FALSE(BaseConvertor::BaseToInt("zzzzzzz"));
}

}  // namespace
}  // namespace game::online
