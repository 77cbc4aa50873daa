#pragma once

#include "game/Game.h"

namespace game::physics {

/// How far beyond a squared reach two points must be for `IsWithin` to call them apart without a square root.
inline constexpr float kBeyondRoundingError = 1.001f;

/// Exactly `Distance(a, b) <= reach`, without the square root for points that are clearly apart.
inline bool IsWithin(Vec2 a, Vec2 b, float reach) {
    const float squared = Dot(a - b, a - b);
    return squared <= reach * reach * kBeyondRoundingError && std::sqrt(squared) <= reach;
}

/// Where the path from `from` to `to` meets a circle or, when its line misses, where it comes nearest to the rim.
Vec2 GetPointOfIntersection(Vec2 from, Vec2 to, Vec2 center, float radius);

}  // namespace game::physics
