#include "game/physics/Collider.h"

#include "game/physics/ContactPoint.h"
#include "game/physics/PhysicsManager.h"

namespace game::physics {

Collider::Collider(GameObject& object, float radius, bool isStriker)
    : Component(object), rigidbodyOfObject(object.Add<Rigidbody>(*this, isStriker)), colliderRadious(radius) {
    collisionInfos.reserve(kMaxPieces);
}

void Collider::OnEnable() {
    PhysicsManager::Instance->RegisterCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsManager::Instance) PhysicsManager::Instance->DeregisterCollider(*this);
}

void Collider::FixedUpdateOfCollider(const PhysicsManager& manager) {
    if (rigidbodyOfObject.IsMoving()) MakeCircleCast(manager);
    rigidbodyOfObject.FixedUpdateReturns(manager);
    DetectCollisionWithBorder(manager);
}

void Collider::MakeCircleCast(const PhysicsManager& manager) {
    collisionInfos.clear();
    const Vec2 next = NextPosition();
    for (Collider* other : manager.Obstacles()) {
        if (!IsWithin(next, other->NextPosition(), colliderRadious + other->colliderRadious) || other == this) continue;
        if (!rigidbodyOfObject.CompareMomentumForCollision(*other)) continue;
        if (rigidbodyOfObject.CheckIfColliderIsTouching(*other)) continue;
        // Equal bearings keep the board's order; a library's sort would be free to differ between clients.
        const CollisionInfo contact = GetCollisionInfoOfColliders(*other);
        const auto place = std::ranges::upper_bound(collisionInfos, contact.bearing, {}, &CollisionInfo::bearing);
        collisionInfos.insert(place, contact);
    }
    if (!collisionInfos.empty()) rigidbodyOfObject.OnCollisionWithObject(collisionInfos, manager);
}

CollisionInfo Collider::GetCollisionInfoOfColliders(Collider& other) const {
    const Vec2 center =
        GetPointOfIntersection(position, NextPosition(), other.position, colliderRadious + other.colliderRadious);
    const Vec2 rim = other.position + Normalized(center - other.position) * other.colliderRadious;
    return {&other, center, rim, Angle(rigidbodyOfObject.currentForce.direction, Normalized(rim - position))};
}

void Collider::DetectCollisionWithBorder(const PhysicsManager& manager) {
    const Cushions& cushions = manager.Edges();
    const Vec2 center = isUpdateRigidbodyAccordingToLastFrameUpdate ? NextPosition() : position;
    for (int edge = 0; edge < Cushions::kEdgeCount; ++edge) {
        if (!cushions.IsTouching(edge, center, colliderRadious)) continue;
        AssignPosition(cushions.PlaceOnLine(edge, position, NextPosition(), colliderRadious));
        rigidbodyOfObject.OnCollisionWithBorder(edge, manager);
        return;
    }
}

bool Collider::CheckIfNextTranslatePositionIsValid(Vec2 next, const PhysicsManager& manager) const {
    return !isActive || std::ranges::none_of(manager.Obstacles(), [&](const Collider* other) {
        return IsWithin(other->position, next, colliderRadious + other->colliderRadious) && other != this;
    });
}

bool Collider::CheckIfMyColliderIsTouchingThisCollider(const Collider& other) const {
    const float reach = colliderRadious + other.colliderRadious + radiousOffset + other.radiousOffset;
    return isActive && other.IsCollidable() && IsWithin(position, other.position, reach);
}

bool Collider::CheckIfMyColliderIsTouchingThisBorder(int edge, const PhysicsManager& manager) const {
    return manager.Edges().IsTouching(edge, NextPosition(), colliderRadious);
}

void Collider::AssignPosition(Vec2 place) {
    if (!std::isfinite(place.x) || !std::isfinite(place.y)) return;
    position = place;
    gameObject.SetPosition(place);
}

}  // namespace game::physics
