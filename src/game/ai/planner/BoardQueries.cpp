/*
 * Answers the planner's geometric questions by casting circles against the layers of coins,
 * cushions and pockets. The casts use radii scaled by the planner's settings, while contact points
 * elsewhere come from the true radii. A piece to be ignored is recognised by the parent of the
 * collider that was hit, because the collider sits on a child of the coin's object.
 */
#include "game/ai/planner/BoardQueries.h"

#include "game/ai/planner/PlannerSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"

namespace game::ai {
namespace {

using board::Coin;

bool IsInTheWay(const Collider2D& collider, const Coin* ignored) {
    return !ignored || collider.gameObject.Parent() != &ignored->gameObject;
}

/// Along one axis. A cushion across the other axis has the offset 0.
bool Reaches(float cushionOffset, float position, float radius) {
    // For a position of 2 and a radius of 0.5, a cushion at 2.4 is reached and one at 2.6 is not.
    // Offsets are compared directly with positions, so the cushions' object must stay at the
    // origin.
    return (cushionOffset > 0 && cushionOffset <= position + radius) ||
           (cushionOffset < 0 && cushionOffset >= position - radius);
}

}  // namespace

float CoinClearance() {
    return Coin::RADIUS * PlannerSettings::Get().checkingScaleOffsetFactor;
}

float StrikerClearance() {
    return board::Striker::RADIUS * PlannerSettings::Get().checkingScaleOffsetFactor;
}

Coin* CoinOf(const Collider2D& collider) {
    return collider.gameObject.Parent()->Get<Coin>();
}

bool CircleCastCoin(const Coin* ignored, Vec2 from, float radius, Vec2 direction, float distance) {
    return std::ranges::any_of(Physics2D::CircleCastAll(from, radius, direction, distance, board::kMaskCoin),
                               [&](const Hit2D& hit) { return IsInTheWay(*hit.collider, ignored); });
}

bool OverLapCircleAll(const Coin* ignored, Vec2 point, float radius, LayerMask mask) {
    return std::ranges::any_of(Physics2D::OverlapCircleAll(point, radius, mask),
                               [&](const Collider2D* collider) { return IsInTheWay(*collider, ignored); });
}

bool IsAnyCoinInBetween(const Coin& coin, Vec2 point) {
    const Vec2 from = coin.gameObject.Position();
    return CircleCastCoin(&coin, from, CoinClearance(), point - from, Distance(from, point));
}

bool PassesOverPocket(Vec2 from, float radius, Vec2 direction, float distance) {
    return !Physics2D::CircleCastAll(from, radius, direction, distance, board::kMaskHole).empty();
}

std::optional<Hit2D> MakeCircleCastForWall(Vec2 from, float radius, Vec2 direction, float distance) {
    // The whole distance is tested, so a pocket beyond the cushion rules the path out too.
    if (PassesOverPocket(from, radius, direction, distance)) return std::nullopt;
    std::optional<Hit2D> wall;
    for (const Hit2D& hit : Physics2D::CircleCastAll(from, radius, direction, distance, board::kMaskBorder)) {
        const Vec2 offset = hit.collider->offset;
        // A path that starts at a cushion contact would otherwise find that same cushion again.
        // Each hit that passes replaces the one before.
        if (!Reaches(offset.x, from.x, radius) && !Reaches(offset.y, from.y, radius)) wall = hit;
    }
    return wall;
}

Intersection FindIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float denominator = Cross(p2 - p1, p4 - p3);
    if (denominator == 0) return {.point = Vec2(std::numeric_limits<float>::quiet_NaN())};
    // Both values are shares of a segment's length. For (0, 0) to (4, 0) and (1, -1) to (1, 3) the
    // denominator is 16 and both shares are 4 / 16 = 0.25, so the segments cross at (1, 0).
    const float alongFirst = Cross(p3 - p1, p4 - p3) / denominator;
    const float alongSecond = Cross(p3 - p1, p2 - p1) / denominator;
    const bool cross = alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
    return {.crosses = cross, .point = LerpUnclamped(p1, p2, alongFirst)};
}

// The board must have at least one hole, since the result is dereferenced unchecked. Of equally
// near holes the first in the list is taken.
board::CarromHole& GetNearestHole(const Coin& coin) {
    return **std::ranges::min_element(board::Carrom::Instance->holes, {}, [&](const auto& hole) {
        return Distance(hole->gameObject.Position(), coin.gameObject.Position());
    });
}

}  // namespace game::ai
