#pragma once

#include <bitset>
#include <span>

#include "game/physics/CollisionInfo.h"
#include "game/physics/Force.h"
#include "game/physics/PhysicsProperties.h"

namespace game::physics {

class PhysicsManager;

/// The motion of a coin or striker, as a kinetic energy and a force that are converted into each other. Every client
/// must compute the same bits, so the order and grouping of the arithmetic here is part of the online protocol.
class Rigidbody final : public Component, public BodyProperties {
public:
    /// Made by `Collider`. A striker's body takes the scene's striker values when it wakes.
    Rigidbody(GameObject& object, Collider& collider, bool isStriker);

    /// The shot. `direction` is a unit vector.
    void AddForce(float forceMagnitude, Vec2 direction);
    /// The receiving side of a contact.
    void AddKineticEnergy(float kineticEnergy, Vec2 direction);
    /// Brings the body to rest.
    void ResetToDefault();
    void SetProperties(const BodyProperties& properties) { BodyProperties::operator=(properties); }

    float CurrentKineticEnergy() const { return currentKineticEnergy; }
    /// Whether the energy is above the rest value.
    bool IsMoving() const;
    /// At rest, and reset since the last push.
    bool IsDefault() const { return isDefault; }
    const Force& CurrentForce() const { return currentForce; }
    /// The displacement of one step.
    Vec2 LinearVelocity() const { return linearVelocity; }
    float GetMomentum() const { return mass * Length(linearVelocity); }

    float CalculateKineticEnergyFromForce(Force force) const;
    float CalculateForceMagnitudeFromKineticEnergy(float kineticEnergy) const;
    Vec2 CalculateLinearVelocity(Force netForce) const;

    const bool isStriker;
    /// Logs every contact of this body.
    bool isDebug = false;
    /// Asks the piece to turn its picture by a further so many degrees; raised at every impact.
    std::function<void(float seconds, float degrees)> onSpin;

private:
    friend class Collider;

    void Awake() override;

    /// The same, by the rest value of the manager that runs the step.
    bool IsMoving(const PhysicsManager& manager) const;
    void SetKineticEnergy(float energy);
    void SetKineticEnergy(float energy, const PhysicsManager& manager);
    Force CalculateStaticFriction() const;
    Force CalculateDynamicFriction(const PhysicsManager& manager) const;

    void FixedUpdateReturns(const PhysicsManager& manager);
    void ForgetEndedContacts(const PhysicsManager& manager);
    void CalculateAndAddFriction(const PhysicsManager& manager);
    void MoveObject(const PhysicsManager& manager);

    bool CheckIfColliderIsTouching(const Collider& collider) const;
    bool CompareMomentumForCollision(const Collider& other) const;
    void OnCollisionWithObject(std::span<const CollisionInfo> contacts, const PhysicsManager& manager);
    void Strike(const CollisionInfo& contact, const PhysicsManager& manager);
    void OnCollisionWithBorder(int edge, const PhysicsManager& manager);
    void RemoveColliders();
    void RotateObject() const;

    Collider& myCollider;
    /// Also set by a refused move, so that the next sweep finds the piece in the way.
    Vec2 positionChangeInEachFixedUpdate{0};
    Vec2 linearVelocity{0};
    Vec2 smoothingVelocity{0};
    Force currentForce;
    float currentKineticEnergy = 0;
    bool isDefault = true;

    // A pair in contact exchanges energy once, not at every step.
    std::bitset<4> currentTouchingBorders;
    std::vector<Ref<Collider>> currentTouchingColliders;
};

}  // namespace game::physics
