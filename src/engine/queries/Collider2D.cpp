#include "engine/queries/Collider2D.h"

#include <climits>

#include "engine/scene/World.h"

namespace engine {

Collider2D::Capsule Collider2D::SegmentShape() const {
    return {gameObject.TransformPoint(offset - halfSpan), gameObject.TransformPoint(offset + halfSpan), 0};
}

void Collider2D::OnEnable() {
    World::Current().colliders.push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(World::Current().colliders, this);
}

int TriggerRing::ExecutionOrder() const {
    return INT_MAX;
}

void TriggerRing::FixedUpdate() {
    // Well inside the ring a shape cannot reach it, whatever the rounding of the square root.
    constexpr float kWellInside = 0.999f;
    const Vec2 center = gameObject.Position();
    // Both lists keep their room from step to step, so that a step allocates nothing.
    before.swap(inside);
    inside.clear();
    for (Collider2D* collider : World::Current().colliders) {
        if (!(mask & MaskOf(collider->gameObject.layer))) continue;
        const Collider2D::Capsule shape = collider->WorldShape();
        const Vec2 offset = shape.a - center;
        const float squared = Dot(offset, offset);
        const float clearance = innerRadius - shape.radius;
        if (clearance > 0 && squared < clearance * clearance * kWellInside) continue;
        if (std::sqrt(squared) + shape.radius > innerRadius) inside.emplace_back(collider);
    }
    for (const Ref<Collider2D>& collider : inside) {
        if (std::ranges::count(before, collider.Get(), &Ref<Collider2D>::Get) == 0) onEnter.Raise(*collider);
    }
}

}  // namespace engine
