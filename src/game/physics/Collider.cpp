/*
 * Finds what a piece touches and leaves the response to its Rigidbody. In a step the piece first
 * strikes the others that lie ahead, then its body applies friction and moves, then the cushions
 * are tested, and at the end its entry in the manager's table is renewed. The tests work on
 * `position`, which the manager reads from the object before the first piece steps and which
 * AssignPosition keeps equal to the object's own.
 */
#include "game/physics/Collider.h"

#include "game/physics/ContactPoint.h"
#include "game/physics/PhysicsManager.h"

namespace game::physics {

Collider::Collider(GameObject& object, float radius, bool isStriker)
    : Component(object), rigidbodyOfObject(object.Add<Rigidbody>(*this, isStriker)), colliderRadious(radius) {
    collisionInfos.reserve(kMaxPieces);
}

void Collider::OnEnable() {
    // A piece that is enabled again joins the end of the list, so it steps last until
    // StepInBoardOrder sorts the list.
    PhysicsManager::Instance->RegisterCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsManager::Instance) PhysicsManager::Instance->DeregisterCollider(*this);
}

// Only the piece on turn moves in here, so the others' places in the table stay true.
void Collider::FixedUpdateOfCollider(PhysicsManager& manager) {
    if (rigidbodyOfObject.IsMoving(manager)) MakeCircleCast(manager);
    rigidbodyOfObject.FixedUpdateReturns(manager);
    DetectCollisionWithBorder(manager);
    // Comes last because both the move and the cushion can change the place that the table holds.
    manager.table.Refresh(*this);
}

void Collider::MakeCircleCast(const PhysicsManager& manager) {
    collisionInfos.clear();
    // Looks ahead by the displacement of the step before, since MoveObject works out the new one
    // only after the contacts are served.
    const Vec2 next = NextPosition();
    const auto obstacles = manager.Obstacles();
    manager.table.ForEachNear(next, colliderRadious, true, [&](int index) {
        Collider& other = *obstacles[index];
        if (&other == this || !IsWithin(next, other.NextPosition(), colliderRadious + other.colliderRadious))
            return true;
        if (!rigidbodyOfObject.CompareMomentumForCollision(other)) return true;
        if (rigidbodyOfObject.CheckIfColliderIsTouching(other)) return true;
        // Equal bearings keep the board's order; a library's sort would be free to differ between clients.
        const CollisionInfo contact = GetCollisionInfoOfColliders(other);
        const auto place = std::ranges::upper_bound(collisionInfos, contact.bearing, {}, &CollisionInfo::bearing);
        collisionInfos.insert(place, contact);
        return true;
    });
    if (!collisionInfos.empty()) rigidbodyOfObject.OnCollisionWithObject(collisionInfos, manager);
}

CollisionInfo Collider::GetCollisionInfoOfColliders(Collider& other) const {
    // The other circle is widened by this radius so that the moving centre can be treated as a
    // point. With radii of 1, a path from (0, 0) to (4, 0) and the other at (5, 0), the centre is
    // (3, 0) and the rim point (4, 0).
    const Vec2 center =
        GetPointOfIntersection(position, NextPosition(), other.position, colliderRadious + other.colliderRadious);
    const Vec2 rim = other.position + Normalized(center - other.position) * other.colliderRadious;
    return {&other, center, rim, Angle(rigidbodyOfObject.currentForce.direction, Normalized(rim - position))};
}

void Collider::DetectCollisionWithBorder(const PhysicsManager& manager) {
    const Cushions& cushions = manager.Edges();
    const Vec2 center = isUpdateRigidbodyAccordingToLastFrameUpdate ? NextPosition() : position;
    for (int edge = 0; edge < Cushions::kEdgeCount; ++edge) {
        // Only the first touched edge in test order is served in a step, so in the corner of right
        // and top the right one wins.
        if (!cushions.IsTouching(edge, center, colliderRadious)) continue;
        AssignPosition(cushions.PlaceOnLine(edge, position, NextPosition(), colliderRadious));
        rigidbodyOfObject.OnCollisionWithBorder(edge, manager);
        return;
    }
}

bool Collider::CheckIfNextTranslatePositionIsValid(Vec2 next, const PhysicsManager& manager) const {
    if (!isActive) return true;
    const auto obstacles = manager.Obstacles();
    bool isFree = true;
    manager.table.ForEachNear(next, colliderRadious, false, [&](int index) {
        const Collider& other = *obstacles[index];
        isFree = &other == this || !IsWithin(other.position, next, colliderRadious + other.colliderRadious);
        return isFree;
    });
    return isFree;
}

bool Collider::CheckIfMyColliderIsTouchingThisCollider(const Collider& other) const {
    const float reach = colliderRadious + other.colliderRadious + radiousOffset + other.radiousOffset;
    return isActive && other.IsCollidable() && IsWithin(position, other.position, reach);
}

bool Collider::CheckIfMyColliderIsTouchingThisBorder(int edge, const PhysicsManager& manager) const {
    return manager.Edges().IsTouching(edge, NextPosition(), colliderRadious);
}

void Collider::AssignPosition(Vec2 place) {
    // PlaceOnLine divides by the movement across the edge, so a piece that stands still or slides
    // along it yields no finite place and stays where it is.
    if (!std::isfinite(place.x) || !std::isfinite(place.y)) return;
    position = place;
    gameObject.SetPosition(place);
}

}  // namespace game::physics
