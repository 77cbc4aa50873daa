/*
 * Checks how a target zone turns the queen's distance into a ring, and how it keeps track of the
 * rings that still pay. The state travels as text with one figure per ring from the inside out, 1
 * for paying and 0 for spent.
 */
#include "game/challenge/luckyshot/TargetZone.h"
#include "support/TestWorld.h"

namespace game::challenge {
namespace {

class TargetZoneTest : public testing::Test {
protected:
    // The members are made before this body runs, so the step gives the zone its start before a
    // test touches it.
    TargetZoneTest() { world.Step(); }

    support::TestWorld world;
    TargetZone& zone = world.Root().CreateChild("target").Add<TargetZone>();
};

TEST_F(TargetZoneTest, TheOutermostPayingRingAloneReachesBeyondItsEdge) {
    const std::vector<float>& r = zone.radious;
    // The largest float under the tolerance, to test right up to the limit.
    const float below = std::nextafter(TargetZone::kTolerance, 0.0f);
    const struct {
        std::string rings;
        float distance;
        int ring;
    } cases[] = {
        {"1$1$1", r[0], 0},          {"1$1$1", r[2] + below, 2},
        {"1$1$1", r[2] + 0.24f, -1}, {"1$1$0", r[1] + below, 1},
        {"1$1$0", r[2] - 0.01f, -1}, {"0$1$1", 0, 1},
        {"0$1$1", r[1] + 0.1f, 2},   {"0$0$0", 0, -1},
    };
    // A spent ring is passed over: at the centre, "0$1$1" gives ring 1. The tolerance goes to the
    // outermost ring that still pays, so with "1$1$0" it widens ring 1 but does not reach as far
    // as ring 2's edge.
    for (const auto& [rings, distance, ring] : cases) {
        zone.OnSetTarget(rings);
        EXPECT_EQ(zone.GetHitResult(Vec2(distance, 0)), ring) << rings << " at " << distance;
    }
}

TEST_F(TargetZoneTest, AppliesOnlyWholeRingStates) {
    const std::pair<std::string, std::string> cases[] = {
        {"1$0$1", "1$0$1"}, {"0$x$0", "0$0$0"}, {"", "0$0$0"}, {"1$0", "1$1$1"}, {"0$0$0$0", "1$1$1"}};
    zone.ResetZone();
    // Each case starts from the state the one before has left. "1$0" finds "0$0$0" and ends at
    // "1$1$1", so a wrong number of parts resets the zone and does not just leave it alone.
    for (const auto& [text, state] : cases) {
        zone.OnSetTarget(text);
        EXPECT_EQ(zone.GetZoneInfo(), state) << '"' << text << '"';
    }
}

TEST_F(TargetZoneTest, AHitRingStopsPayingAndAResetBringsEveryRingBack) {
    zone.OnHitZone(1);
    EXPECT_EQ(zone.GetZoneInfo(), "1$0$1");
    EXPECT_TRUE(zone.targetZoneAnimations[1]->IsPlaying());
    // GetHitResult answers -1 for a miss, so that value must pass through here without changing a
    // ring.
    zone.OnHitZone(-1);
    EXPECT_EQ(zone.GetZoneInfo(), "1$0$1");
    zone.ResetZone();
    EXPECT_EQ(zone.GetZoneInfo(), "1$1$1");
    EXPECT_FALSE(zone.targetZoneAnimations[1]->IsPlaying());
}

}  // namespace
}  // namespace game::challenge
