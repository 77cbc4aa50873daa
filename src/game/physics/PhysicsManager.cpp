/*
 * Runs the fixed step and turns the settings into the percentages and factors that Rigidbody asks
 * for. UpdateCollider first reads places and cushions from the board and fills the table. Then
 * each woken collider finishes its whole step before the next begins, so later pieces meet the
 * results of earlier ones.
 */
#include "game/physics/PhysicsManager.h"

#include "game/board/Carrom.h"
#include "game/core/Utility.h"
#include "game/physics/Collider.h"
#include "game/physics/PhysicsSetter.h"

namespace game::physics {

float EnergyModel::GetEnergyTransferPercentage(float selfMass, float otherMass) const {
    // The curve is read at the relative mass difference: 3 against 2 gives 1/3, equal masses give
    // 0 and a heavier target a negative value.
    const float share = energyTransferCurve.Evaluate((selfMass - otherMass) / selfMass);
    return Lerp(0.0f, percentageEnergyTransferDuringCollision, share);
}

float EnergyModel::GetInertialForcePercentage(float mass, bool isStriker) const {
    const Curve& curve = isStriker ? strikerInertialForcePercentageCurve : inertialForcePercentageCurve;
    return curve.Evaluate(InverseLerp(0, maxMassValue, mass));
}

float EnergyModel::GetMomentumTransferFactor(float angle) const {
    // The scale runs backwards, so 30 degrees reads the curve at 2/3.
    return momentumTransferCurve.Evaluate(InverseLerp(90, 0, angle));
}

float EnergyModel::GetDynamicFrictionCurveFactor(float velocityValue, bool isStriker) const {
    const Curve& curve = isStriker ? strikerDynamicFrictionCurve : dynamicFrictionCurve;
    return curve.Evaluate(InverseLerp(0, maxVelocityMagnitude, velocityValue));
}

float EnergyModel::GetAdditionalEnergyTransfer(float totalEnergy) const {
    return percentageAdditionalEnergyToTransfer * totalEnergy / 100;
}

// The loaded model lacks the three percentages, which its description leaves out; the setter
// writes them through this reference when it is enabled.
PhysicsManager::PhysicsManager(GameObject& object)
    : Component(object),
      EnergyModel(core::Utility::LoadSettings<EnergyModel>("physics")),
      physicsSetter(object.Add<PhysicsSetter>(static_cast<EnergyModel&>(*this))) {
    colliderLoops.reserve(Collider::kMaxPieces);
    obstacles.reserve(Collider::kMaxPieces);
}

void PhysicsManager::StepInBoardOrder() {
    const auto& pieces = board::Carrom::Instance->collidableComponents;
    // The key is the place in the board's list. Colliders missing from it share the end position
    // and go last, in no fixed order among themselves.
    std::ranges::sort(colliderLoops, {}, [&](const Collider* collider) {
        return std::ranges::find(pieces, collider, &Ref<Collider>::Get);
    });
}

void PhysicsManager::UpdateCollider() {
    ReadBoard();
    for (Collider* collider : colliderLoops) {
        // A body that has been reset neither moves nor hits, so its step would change nothing.
        if (!collider->rigidbodyOfObject.IsDefault()) collider->FixedUpdateOfCollider(*this);
    }
}

// Within a step only the physics moves pieces, and none comes into play or leaves it.
void PhysicsManager::ReadBoard() {
    const board::Carrom& carrom = *board::Carrom::Instance;
    cushions = carrom.cushions;
    // Must precede the filling of the table, which copies these positions.
    for (Collider* collider : colliderLoops) collider->position = collider->gameObject.Position();
    obstacles.clear();
    for (Collider* collider : carrom.collidableComponents) {
        if (collider && collider->IsCollidable()) obstacles.push_back(collider);
    }
    table.Fill(obstacles);
}

}  // namespace game::physics
