#pragma once

#include "game/physics/Rigidbody.h"

namespace game::physics {

/// The circle of a coin or striker. It finds the contacts with other pieces and with the cushions, and hands them to
/// its body. Other pieces and the pockets see it once it is in the board's `collidableComponents`.
class Collider final : public Component {
public:
    /// Room for every coin and four strikers, so that no list grows during a step.
    static constexpr int kMaxPieces = 32;

    /// Also adds the piece's `Rigidbody`.
    Collider(GameObject& object, float radius, bool isStriker);

    /// Whether other pieces and the pockets can meet it now.
    bool IsCollidable() const { return isActive && IsActiveAndEnabled(); }
    /// Where the running fixed step has left it.
    Vec2 StepPosition() const { return position; }

    Rigidbody& rigidbodyOfObject;
    const float colliderRadious;
    /// How far beyond its rim a contact lasts. Anything above zero jams clusters.
    float radiousOffset = 0;
    /// Tests the cushions one step ahead.
    bool isUpdateRigidbodyAccordingToLastFrameUpdate = false;
    /// Set while the piece is in play; a pocket clears it as it takes the piece.
    bool isActive = false;

private:
    friend class PhysicsManager;
    friend class PieceTable;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;

    void FixedUpdateOfCollider(PhysicsManager& manager);
    void MakeCircleCast(const PhysicsManager& manager);
    CollisionInfo GetCollisionInfoOfColliders(Collider& other) const;
    void DetectCollisionWithBorder(const PhysicsManager& manager);

    bool CheckIfNextTranslatePositionIsValid(Vec2 next, const PhysicsManager& manager) const;
    bool CheckIfMyColliderIsTouchingThisCollider(const Collider& other) const;
    bool CheckIfMyColliderIsTouchingThisBorder(int edge, const PhysicsManager& manager) const;

    Vec2 NextPosition() const { return position + rigidbodyOfObject.positionChangeInEachFixedUpdate; }
    void AssignPosition(Vec2 place);

    /// The object's position, read once per step.
    Vec2 position{0};
    /// Its first place in the manager's table, if it is still there.
    int slot = -1;
    std::vector<CollisionInfo> collisionInfos;
};

}  // namespace game::physics
