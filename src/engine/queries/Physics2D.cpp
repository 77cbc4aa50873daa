/*
 * Answers overlap and circle-cast queries by testing the world's enabled colliders on the masked
 * layers, one by one, as capsules. A cast widens the capsule by the moving circle's radius, which
 * reduces the circle to a ray from its centre, then takes the earliest contact with either end or
 * a flank. Headings must have unit length for the results to be distances, and infinity marks a
 * miss.
 */
#include "engine/queries/Physics2D.h"

#include <limits>

#include "engine/scene/World.h"

namespace engine::Physics2D {
namespace {

using Capsule = Collider2D::Capsule;

constexpr float kNever = std::numeric_limits<float>::infinity();

Vec2 ClosestPoint(const Capsule& shape, Vec2 point) {
    const Vec2 span = shape.b - shape.a;
    // Clamping keeps the point between the ends; a shape without length would otherwise divide
    // zero by zero.
    return span == Vec2(0) ? shape.a : shape.a + span * Clamp01(Dot(point - shape.a, span) / Dot(span, span));
}

// Shapes that merely touch do not overlap, as the comparison is strict.
bool Overlaps(const Capsule& shape, Vec2 center, float radius) {
    return Distance(center, ClosestPoint(shape, center)) < radius + shape.radius;
}

// Solved from the ray's closest approach, which keeps its precision for far and grazing circles.
float DistanceToCircle(Vec2 origin, Vec2 heading, Vec2 center, float radius) {
    const float along = Dot(center - origin, heading);
    const float aside = Cross(center - origin, heading);
    // The caller has ruled out an overlap at the start, so a centre that is not ahead can never be
    // reached.
    if (along <= 0 || std::abs(aside) > radius) return kNever;
    // A centre 5 ahead and 3 aside with radius 5 is met after 5 - 4 = 1.
    return std::max(0.0f, along - std::sqrt(radius * radius - aside * aside));
}

float DistanceToFlank(Vec2 origin, Vec2 heading, const Capsule& shape, float reach) {
    const Vec2 axis = Normalized(shape.b - shape.a);
    const float height = Cross(axis, origin - shape.a);
    const float approach = height > 0 ? -Cross(axis, heading) : Cross(axis, heading);
    // Moving parallel or away never meets a flank, and from within reach of the axis line only an
    // end can be met first. Otherwise, height 3, reach 1 and approach 0.5 give a distance of 2 /
    // 0.5 = 4.
    if (approach <= 0 || std::abs(height) < reach) return kNever;
    const float distance = (std::abs(height) - reach) / approach;
    const float along = Dot(origin + heading * distance - shape.a, axis);
    // Past either end the flank does not exist; the end circles cover that part.
    return along >= 0 && along <= Distance(shape.a, shape.b) ? distance : kNever;
}

float DistanceToContact(Vec2 origin, float radius, Vec2 heading, const Capsule& shape) {
    if (Overlaps(shape, origin, radius)) return 0;
    const float reach = radius + shape.radius;
    const float toFirstEnd = DistanceToCircle(origin, heading, shape.a, reach);
    if (shape.a == shape.b) return toFirstEnd;
    return std::min({toFirstEnd, DistanceToCircle(origin, heading, shape.b, reach),
                     DistanceToFlank(origin, heading, shape, reach)});
}

template <class Visit>
void ForEachCollider(LayerMask mask, Visit visit) {
    for (Collider2D* collider : World::Current().colliders) {
        if (mask & MaskOf(collider->gameObject.layer)) visit(*collider, collider->WorldShape());
    }
}

template <class Visit>
void ForEachHit(Vec2 origin, float radius, Vec2 heading, float maxDistance, LayerMask mask, Visit visit) {
    ForEachCollider(mask, [&](Collider2D& collider, const Capsule& shape) {
        const float distance = DistanceToContact(origin, radius, heading, shape);
        // The miss is tested separately because an infinite maxDistance would let it through.
        if (distance == kNever || distance > maxDistance) return;
        const Vec2 centroid = origin + heading * distance;
        const Vec2 core = ClosestPoint(shape, centroid);
        // A ray ends on the segment itself, so there the normal comes from the side on which it started.
        const Vec2 axis = Normalized(shape.b - shape.a);
        const Vec2 facing = Vec2(-axis.y, axis.x) * (Cross(axis, origin - shape.a) < 0 ? -1.0f : 1.0f);
        Vec2 normal = Normalized(centroid - core);
        // A centroid exactly on the core gives no direction, so a circle answers against the
        // heading and a segment with its starting side.
        if (normal == Vec2(0)) normal = axis == Vec2(0) ? -heading : facing;
        // The reported point lies on the collider's surface, while the centroid is the cast
        // circle's centre at contact.
        visit(Hit2D{&collider, core + normal * shape.radius, normal, centroid, distance});
    });
}

}  // namespace

Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    Collider2D* first = nullptr;
    ForEachCollider(mask, [&](Collider2D& collider, const Capsule& shape) {
        // The first match in the order of the world's list wins, not the nearest.
        if (!first && Overlaps(shape, center, radius)) first = &collider;
    });
    return first;
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider2D*> found;
    ForEachCollider(mask, [&](Collider2D& collider, const Capsule& shape) {
        if (Overlaps(shape, center, radius)) found.push_back(&collider);
    });
    return found;
}

std::optional<Hit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    const Vec2 heading = Normalized(direction);
    std::optional<Hit2D> nearest;
    ForEachHit(origin, radius, heading, distance, mask, [&](const Hit2D& hit) {
        // A shape overlapped from the start is ignored when the heading leads out of it, so it
        // does not block the way out. On equal distances the earlier collider stays.
        const bool isLeaving = hit.distance == 0 && Dot(hit.normal, heading) > 0;
        if (!isLeaving && (!nearest || hit.distance < nearest->distance)) nearest = hit;
    });
    return nearest;
}

std::vector<Hit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    std::vector<Hit2D> hits;
    ForEachHit(origin, radius, Normalized(direction), distance, mask, [&](const Hit2D& hit) {
        // Inserting after equal distances keeps hits sorted, with ties in list order. Unlike
        // CircleCast, this keeps overlaps that the heading leaves.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &Hit2D::distance), hit);
    });
    return hits;
}

}  // namespace engine::Physics2D
