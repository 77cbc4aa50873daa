/*
 * Simulates straight shots on each lucky shot layout to prove that it can be won. For a layout it
 * lays the coins, checks the striker's spot and the room for the finger, then raises the shot's
 * force step by step and notes in which ring the queen stops. The layout passes once each of the
 * three rings has been reached by some force.
 */
#include "engine/render/Camera.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/challenge/luckyshot/LuckyShotRecords.h"
#include "game/core/match/CameraManager.h"
#include "support/TestBoard.h"

namespace game::challenge {
namespace {

constexpr int kRingCount = 3;
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr int kPowerSteps = 90;

/// The ring in which the queen rests with every ring paying, or -1.
int RingOf(Vec2 queen, Vec2 target, const std::vector<float>& radii) {
    const float distance = Distance(queen, target);
    for (int ring = 0; ring < kRingCount; ++ring)
        if (distance <= radii[ring]) return ring;
    return -1;
}

// Each layout must be winnable in every ring by the weakest striker shooting straight at the queen, with the striker
// on a free spot and the pull-back on the screen.
TEST(LuckyShotLayouts, EveryRingIsReachableWithTheWeakestStriker) {
    const LuckyShotSettings& settings = LuckyShotSettings::Get();
    ASSERT_GE(settings.luckyShotChallengeDatas.size(), 8);
    ASSERT_EQ(settings.radious.size(), kRingCount);
    const board::StrikerSettings& striker = board::StrikerSettings::Get();

    for (size_t index = 0; index < settings.luckyShotChallengeDatas.size(); ++index) {
        const LuckyShotChallengeData& layout = settings.luckyShotChallengeDatas[index];
        SCOPED_TRACE(fmt::format("layout {}", index));
        support::TestBoard table;
        const Vec2 from = layout.strikerPos.GetVector3();
        const Vec2 queenSpot = layout.puckPositions.at(0).GetVector3();
        const Vec2 direction = Normalized(queenSpot - from);
        // Slot 0 is the queen, at which the shots aim. The coins are laid anew before each shot,
        // since the previous one has scattered them.
        const auto lay = [&] {
            table.Clear();
            for (size_t slot = 0; slot < layout.puckPositions.size(); ++slot)
                table.Place(static_cast<int>(slot), layout.puckPositions[slot].GetVector3());
            table.Step();
        };

        lay();
        EXPECT_TRUE(table.striker.IsPositionValid(from)) << "a coin covers the striker";
        // The farthest point the finger must reach lies behind the striker, opposite to the shot,
        // at the upper end of the distance range.
        const Vec2 pull = core::CameraManager::Instance->mainCamera->WorldToScreenPoint(
            from - direction * striker.distanceRangeFromStrikerForPower.y);
        EXPECT_TRUE(pull.x > 0 && pull.x < kCanvasWidth && pull.y > 0 && pull.y < kCanvasHeight)
            << "no room to pull back: " << pull.x << ", " << pull.y;

        std::array<bool, kRingCount> reached{};
        for (int step = 0; step <= kPowerSteps && !std::ranges::all_of(reached, std::identity()); ++step) {
            // Step 0 gives the weakest pull that counts, step 45 the middle between it and 1, and
            // step 90 full force. The cast keeps the division from being cut to whole numbers.
            const float share = Lerp(striker.minPowerOffset, 1.0f, float(step) / kPowerSteps);
            lay();
            table.Shoot(from, direction, share * support::TestBoard::kWeakestFullForce);
            ASSERT_TRUE(table.Settle());
            const Vec2 queen = table.carrom.coinKing->gameObject.Position();
            if (const int ring = RingOf(queen, layout.mainTargetPos.GetVector3(), settings.radious); ring >= 0)
                reached[ring] = true;
        }
        for (int ring = 0; ring < kRingCount; ++ring) EXPECT_TRUE(reached[ring]) << "ring " << ring;
    }
}

}  // namespace
}  // namespace game::challenge
