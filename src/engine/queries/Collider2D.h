#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/objects/GameObject.h"
#include "engine/queries/LayerMask.h"

namespace engine {

/// A shape that queries find while it is enabled, on its object's layer. It moves nothing.
class Collider2D final : public Component {
public:
    struct Circle {
        float radius;
        Vec2 offset{0};
    };
    /// From `offset - halfSpan` to `offset + halfSpan`.
    struct Segment {
        Vec2 halfSpan;
        Vec2 offset{0};
    };
    /// Either shape in world space: every point within `radius` of the line from `a` to `b`.
    struct Capsule {
        Vec2 a, b;
        float radius;
    };

    Collider2D(GameObject& object, Circle circle) : Component(object), offset(circle.offset), radius(circle.radius) {}
    Collider2D(GameObject& object, Segment segment)
        : Component(object), offset(segment.offset), halfSpan(segment.halfSpan) {}

    Capsule WorldShape() const {
        if (halfSpan != Vec2(0)) return SegmentShape();
        const Vec2 center = offset == Vec2(0) ? gameObject.Position() : gameObject.TransformPoint(offset);
        return {center, center, radius};
    }

    Vec2 offset;
    Vec2 halfSpan{0};
    float radius = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Capsule SegmentShape() const;
};

/// Everything beyond `innerRadius` from its object. After each fixed step it reports the colliders that have entered.
class TriggerRing final : public Component {
public:
    TriggerRing(GameObject& object, float innerRadius, LayerMask mask)
        : Component(object), innerRadius(innerRadius), mask(mask) {}

    Event<Collider2D&> onEnter;

private:
    int ExecutionOrder() const override;
    void FixedUpdate() override;

    float innerRadius;
    LayerMask mask;
    std::vector<Ref<Collider2D>> inside;
    /// What was beyond the ring the step before.
    std::vector<Ref<Collider2D>> before;
};

}  // namespace engine
