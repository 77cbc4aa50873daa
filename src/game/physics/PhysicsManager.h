#pragma once

#include <span>

#include "game/physics/Cushions.h"
#include "game/physics/PieceTable.h"

namespace game::physics {

class Collider;
class PhysicsSetter;

/// How all bodies respond. The values in assets/data/physics.json work as a set; see docs/physics.md before changing
/// one.
struct EnergyModel {
    float GetEnergyTransferPercentage(float selfMass, float otherMass) const;
    float GetInertialForcePercentage(float mass, bool isStriker) const;
    /// 1 for a head-on contact, 0 from 90 degrees on.
    float GetMomentumTransferFactor(float angle) const;
    float GetDynamicFrictionCurveFactor(float velocityValue, bool isStriker) const;
    float GetAdditionalEnergyTransfer(float totalEnergy) const;

    /// A body with no more energy than this is at rest.
    float kineticEnergyNullValue = 9e-5f;
    float percentageEnergyTransferDuringCollision = 80;
    float collisionEnergyLossPercentage = 15;
    float percentageAdditionalEnergyToTransfer = 0;
    float maxVelocityMagnitude = 0;
    float maxMassValue = 0;
    Curve energyTransferCurve;
    Curve inertialForcePercentageCurve;
    Curve dynamicFrictionCurve;
    Curve momentumTransferCurve;
    Curve strikerDynamicFrictionCurve;
    Curve strikerInertialForcePercentageCurve;
};
BOOST_DESCRIBE_STRUCT(EnergyModel, (),
                      (kineticEnergyNullValue, maxVelocityMagnitude, maxMassValue, energyTransferCurve,
                       inertialForcePercentageCurve, dynamicFrictionCurve, momentumTransferCurve,
                       strikerDynamicFrictionCurve, strikerInertialForcePercentageCurve))

/// Steps every collider once per fixed step, in the order in which they were enabled. That order decides every break.
class PhysicsManager final : public Component, public EnergyModel {
public:
    static inline Ref<PhysicsManager> Instance;

    /// Pockets and the out-of-board ring come later in the same step.
    static constexpr int kExecutionOrder = -100;

    explicit PhysicsManager(GameObject& object);

    void RegisterCollider(Collider& collider) { colliderLoops.push_back(&collider); }
    /// Pieces otherwise move in the order in which they came into play, which a client that rejoined cannot know.
    void StepInBoardOrder();
    void DeregisterCollider(Collider& collider) { std::erase(colliderLoops, &collider); }

    /// One fixed step.
    void UpdateCollider();

    /// The pieces in play, in the board's order. Valid until the end of the running fixed step.
    std::span<Collider* const> Obstacles() const { return obstacles; }
    /// The same pieces, for testing many at once. Their places are those that the physics has left.
    const PieceTable& Table() const { return table; }
    const Cushions& Edges() const { return cushions; }

    PhysicsSetter& physicsSetter;

private:
    friend class Collider;

    void Awake() override { Instance = this; }
    void FixedUpdate() override { UpdateCollider(); }
    int ExecutionOrder() const override { return kExecutionOrder; }

    void ReadBoard();

    std::vector<Collider*> colliderLoops;
    std::vector<Collider*> obstacles;
    PieceTable table;
    Cushions cushions;
};

}  // namespace game::physics
