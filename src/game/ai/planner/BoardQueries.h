#pragma once

#include <optional>

#include "engine/queries/Physics2D.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"

namespace game::board {
class CarromHole;
}

// What the planner asks of the board. Wherever a coin may be ignored, null ignores none.

namespace game::ai {

// The distances between the centres of two pieces that touch.
inline constexpr float kStrikerContactDistance = board::Coin::RADIUS + board::Striker::RADIUS;
inline constexpr float kCoinContactDistance = 2 * board::Coin::RADIUS;

// The radii with which paths are tested.
float CoinClearance();
float StrikerClearance();

/// Null for anything but a coin.
board::Coin* CoinOf(const Collider2D& collider);

bool CircleCastCoin(const board::Coin* ignored, Vec2 from, float radius, Vec2 direction, float distance);
bool OverLapCircleAll(const board::Coin* ignored, Vec2 point, float radius, LayerMask mask);
/// Whether another coin stands in this one's way to `point`.
bool IsAnyCoinInBetween(const board::Coin& coin, Vec2 point);
bool PassesOverPocket(Vec2 from, float radius, Vec2 direction, float distance);

/// The last cushion on the way that the circle does not touch already, and none if a pocket lies on the way.
std::optional<Hit2D> MakeCircleCastForWall(Vec2 from, float radius, Vec2 direction, float distance);

struct Intersection {
    /// Within both segments.
    bool crosses = false;
    /// Where the two lines meet, also beyond the segments; not a number for parallel ones.
    Vec2 point{0};
};

/// Whether the segments from `p1` to `p2` and from `p3` to `p4` cross. Parallel ones never do.
Intersection FindIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

board::CarromHole& GetNearestHole(const board::Coin& coin);

}  // namespace game::ai
