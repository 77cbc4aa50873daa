/*
 * Checks casts, overlaps and trigger entries against circles and segments placed in a small test
 * world. The fixture puts coins on layer 1 and cushions on layer 2, and each query's mask picks
 * which of them it can see. Expected values follow from the shapes' sizes.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/queries/Physics2D.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr LayerMask kCoins = MaskOf(1);
constexpr LayerMask kCushions = MaskOf(2);

MATCHER_P2(IsNear, x, y, "") {
    return Distance(arg, Vec2(x, y)) < 1e-4f;
}

struct Queries : testing::Test {
    Collider2D& AddCoin(Vec2 position) {
        GameObject& object = test.Root().CreateChild("coin");
        object.layer = 1;
        object.SetPosition(position);
        return object.Add<Collider2D>(Collider2D::Circle{0.26f});
    }
    // The object stays where it was created, so `offset` alone places the segment, which reaches
    // `halfSpan` to either side of it.
    void AddCushion(Vec2 halfSpan, Vec2 offset) {
        GameObject& object = test.Root().CreateChild("cushion");
        object.layer = 2;
        object.Add<Collider2D>(Collider2D::Segment{halfSpan, offset});
    }

    support::TestWorld test;
};

TEST_F(Queries, ACastGivesThePointOnTheSurfaceAndSeesChangesAtOnce) {
    Collider2D& far = AddCoin({0, 4});
    Collider2D& near = AddCoin({0, 2});
    // The direction's length does not scale the result: the circles touch at 2 - 0.4 - 0.26 =
    // 1.34, and the coin's surface is at 2 - 0.26 = 1.74.
    const auto hit = Physics2D::CircleCast({0, 0}, 0.4f, {0, 7}, 10, kCoins);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_THAT(hit->point, IsNear(0, 1.74));
    EXPECT_THAT(hit->normal, IsNear(0, -1));
    EXPECT_NEAR(hit->distance, 1.34, 1e-5);

    near.gameObject.SetActive(false);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.4f, {0, 1}, 10, kCoins)->collider, &far);
    // The far coin is touched only after 4 - 0.66 = 3.34.
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.4f, {0, 1}, 3, kCoins));
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.4f, {0, 1}, 10, kCushions));
    // The radii add up to 0.66, so these two offsets lie just inside and just outside a graze.
    EXPECT_TRUE(Physics2D::CircleCast({0.6595f, -4}, 0.4f, {0, 1}, 10, kCoins));
    EXPECT_FALSE(Physics2D::CircleCast({0.6605f, -4}, 0.4f, {0, 1}, 10, kCoins));
}

TEST_F(Queries, ABounceIgnoresTheCushionItHasJustLeft) {
    AddCushion({0, 5}, {5, 0});
    AddCushion({5, 0}, {0, 5});
    const Vec2 start(4.6f, 0);
    // The circle already overlaps the cushion at x = 5, since 0.4 < 0.404, but moves away from it.
    // It meets the other at y = 4.596, having drifted to x = 0.004.
    const auto hit = Physics2D::CircleCast(start, 0.404f, {-1, 1}, 14, kCushions);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(0.004, 5));
    EXPECT_THAT(hit->normal, IsNear(0, -1));
    EXPECT_EQ(Physics2D::CircleCast(start, 0.404f, {1, 1}, 14, kCushions)->distance, 0);
    EXPECT_THAT(Physics2D::Raycast({0, 0}, {1, 0}, 14, kCushions)->normal, IsNear(-1, 0));

    // Unlike the single cast, this one also reports the cushion being left, at distance 0.
    const auto all = Physics2D::CircleCastAll(start, 0.404f, {-1, 1}, 14, kCushions);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].distance, 0);
}

TEST_F(Queries, AZeroDirectionFindsWhatLiesUnderTheOrigin) {
    AddCoin({1, 1});
    EXPECT_TRUE(Physics2D::Raycast({1.1f, 1}, {0, 0}, 20, kCoins));
    EXPECT_FALSE(Physics2D::Raycast({0, 1}, {0, 0}, 20, kCoins));
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.6f, 1}, 0.408f, kCoins).size(), 1u);
}

TEST_F(Queries, TheRingReportsEachEntryOnce) {
    Collider2D& coin = AddCoin({0, 0});
    auto& ring = test.Root().Spawn<TriggerRing>(9.0f, kCoins);
    int entries = 0;
    ring.onEnter.Add(&ring, [&](Collider2D&) { ++entries; });
    // Entries come at the first 0 and on the return from 11; moving from 10 to 11 stays outside.
    for (const float x : {0.0f, 10.0f, 11.0f, 0.0f, -10.0f}) {
        coin.gameObject.SetPosition({x, 0});
        test.Step(2);
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace engine
