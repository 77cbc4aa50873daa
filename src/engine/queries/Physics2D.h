#pragma once

#include <optional>
#include <vector>

#include "engine/queries/Collider2D.h"

namespace engine {

struct Hit2D {
    Collider2D* collider;
    /// On the collider's surface.
    Vec2 point;
    /// Out of the collider.
    Vec2 normal;
    /// Where the cast circle's centre is at the contact.
    Vec2 centroid;
    float distance;
};

/// Exact circle and segment tests against the enabled colliders. Directions need not be unit vectors; a zero direction
/// finds what lies under the start.
namespace Physics2D {

Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask);

/// The nearest hit. What the circle overlaps at its start counts only if it is not moving away from it.
std::optional<Hit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);

/// Every hit by ascending distance, with whatever the circle overlaps at its start.
std::vector<Hit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);

inline std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return CircleCast(origin, 0, direction, distance, mask);
}

}  // namespace Physics2D

}  // namespace engine
