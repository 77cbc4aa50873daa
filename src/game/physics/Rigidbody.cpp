/*
 * Moves one piece and settles its hits, tracking both a force, which gives the direction, and a
 * kinetic energy, which decides whether the piece still moves. AddForce or AddKineticEnergy wakes
 * the body. In each step the collider first hands over the contacts, then FixedUpdateReturns
 * applies friction and moves the piece, and a cushion may turn it last. Once the energy is used
 * up, the body resets and its steps are skipped until it is woken again.
 */
#include "game/physics/Rigidbody.h"

#include "game/board/Carrom.h"
#include "game/core/SoundManager.h"
#include "game/core/Values.h"
#include "game/physics/Collider.h"
#include "game/physics/PhysicsManager.h"
#include "game/physics/PhysicsSetter.h"

namespace game::physics {
namespace {

constexpr float kStep = Time::kFixedDeltaTime;
constexpr float kSpinSeconds = 0.1f;
constexpr int kMinSpinDegrees = 20;
constexpr int kMaxSpinDegrees = 44;

template <class Value>
Value Round(Value value) {
    return core::RoundValueHelper::GetRoundedValue(value);
}

// A critically damped spring, with the usual polynomial in place of the exponential. It never overshoots.
Vec2 SmoothStep(Vec2 current, Vec2 target, Vec2& velocity, float smoothingTime) {
    // The floor keeps a smoothing time of zero from dividing by zero. With a smoothing factor of
    // 1, x is 2 and decay about 0.147, so from rest the piece covers about 56 percent of the way
    // to its target.
    const float omega = 2 / std::max(0.0001f, smoothingTime);
    const float x = omega * kStep;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = current - target;
    const Vec2 pull = (velocity + omega * change) * kStep;
    velocity = (velocity - omega * pull) * decay;
    const Vec2 next = target + (change + pull) * decay;
    if (Dot(target - current, next - target) > 0) {
        velocity = Vec2(0);
        return target;
    }
    return next;
}

}  // namespace

Rigidbody::Rigidbody(GameObject& object, Collider& collider, bool isStriker)
    : Component(object), isStriker(isStriker), myCollider(collider) {
    currentTouchingColliders.reserve(Collider::kMaxPieces);
}

void Rigidbody::Awake() {
    if (isStriker) SetProperties(PhysicsManager::Instance->physicsSetter.StrikerTemplate());
}

// ---- Energy and force

bool Rigidbody::IsMoving() const {
    return IsMoving(*PhysicsManager::Instance);
}

bool Rigidbody::IsMoving(const PhysicsManager& manager) const {
    return currentKineticEnergy > manager.kineticEnergyNullValue;
}

void Rigidbody::SetKineticEnergy(float energy) {
    SetKineticEnergy(energy, *PhysicsManager::Instance);
}

void Rigidbody::SetKineticEnergy(float energy, const PhysicsManager& manager) {
    currentKineticEnergy = energy > manager.kineticEnergyNullValue ? Round(energy) : 0;
}

float Rigidbody::CalculateKineticEnergyFromForce(Force force) const {
    // Half the mass times the speed squared, where speed is force times step over mass. A mass of
    // 2 at speed 3 gives 9, whatever the direction.
    return kStep * ((force.magnitude * kStep / mass) * (force.magnitude * 0.5f));
}

float Rigidbody::CalculateForceMagnitudeFromKineticEnergy(float kineticEnergy) const {
    // The inverse: energy 9 and mass 2 give speed 3, hence a force of 6 over the step length.
    return (std::sqrt((kineticEnergy + kineticEnergy) / mass) * mass) / kStep;
}

Vec2 Rigidbody::CalculateLinearVelocity(Force netForce) const {
    // MoveObject adds the result to the position as the way of one whole step, without a further
    // time factor.
    return (netForce.ToVector() * kStep) / mass;
}

Force Rigidbody::CalculateStaticFriction() const {
    return {(coefficientOfStaticFriction * mass) * gravity, -currentForce.direction};
}

Force Rigidbody::CalculateDynamicFriction(const PhysicsManager& manager) const {
    const float factor = manager.GetDynamicFrictionCurveFactor(Length(linearVelocity), isStriker);
    return {((coefficientOfDynamicFriction * mass) * gravity) * factor, -currentForce.direction};
}

void Rigidbody::AddForce(float forceMagnitude, Vec2 direction) {
    isDefault = false;
    // Directions add up too, so a body without a force takes the given one. The energy below is
    // worked out afresh from the resulting force, not added to.
    currentForce.magnitude += forceMagnitude;
    currentForce.direction += direction;
    currentForce = currentForce + CalculateStaticFriction();
    SetKineticEnergy(CalculateKineticEnergyFromForce(currentForce));
}

void Rigidbody::AddKineticEnergy(float kineticEnergy, Vec2 direction) {
    isDefault = false;
    SetKineticEnergy(currentKineticEnergy + kineticEnergy);
    const Force received{CalculateForceMagnitudeFromKineticEnergy(kineticEnergy), direction};
    // Taken before currentForce changes, so it opposes the way the body was already going. A body
    // at rest has no direction to oppose, yet still pays the energy, which depends on the
    // magnitude alone.
    const Force friction = CalculateStaticFriction();
    SetKineticEnergy(currentKineticEnergy - Round(CalculateKineticEnergyFromForce(friction)));
    currentForce = (currentForce + received) + friction;
    linearVelocity = Round(CalculateLinearVelocity(currentForce));
}

void Rigidbody::ResetToDefault() {
    if (std::exchange(isDefault, true)) return;
    positionChangeInEachFixedUpdate = smoothingVelocity = linearVelocity = Vec2(0);
    currentForce = {};
    currentKineticEnergy = 0;
    currentTouchingBorders.reset();
    currentTouchingColliders.clear();
}

// ---- The step

void Rigidbody::FixedUpdateReturns(const PhysicsManager& manager) {
    ForgetEndedContacts(manager);
    // A strike earlier in this step may have used up the energy; the body then resets without
    // moving.
    if (!IsMoving(manager)) return ResetToDefault();
    CalculateAndAddFriction(manager);
    MoveObject(manager);
}

void Rigidbody::ForgetEndedContacts(const PhysicsManager& manager) {
    std::erase_if(currentTouchingColliders, [this](const Collider* other) {
        return !other || !myCollider.CheckIfMyColliderIsTouchingThisCollider(*other);
    });
    if (currentTouchingBorders.none()) return;
    for (int edge = 0; edge < Cushions::kEdgeCount; ++edge) {
        if (!myCollider.CheckIfMyColliderIsTouchingThisBorder(edge, manager)) currentTouchingBorders.reset(edge);
    }
}

void Rigidbody::CalculateAndAddFriction(const PhysicsManager& manager) {
    currentForce = currentForce + CalculateDynamicFriction(manager);
    linearVelocity = Round(CalculateLinearVelocity(currentForce));
    SetKineticEnergy(CalculateKineticEnergyFromForce(currentForce), manager);
}

void Rigidbody::MoveObject(const PhysicsManager& manager) {
    const Vec2 position = myCollider.position;
    const Vec2 next =
        Round(SmoothStep(position, position + linearVelocity, smoothingVelocity, kStep / smoothingFactor));
    // Kept even when the move is refused, so that MakeCircleCast looks ahead to the blocked place
    // in the next step and can find the piece in the way.
    positionChangeInEachFixedUpdate = next - position;
    if (myCollider.CheckIfNextTranslatePositionIsValid(next, manager)) {
        myCollider.AssignPosition(next);
    } else {
        smoothingVelocity = Vec2(0);
    }
}

// ---- Contacts

bool Rigidbody::CheckIfColliderIsTouching(const Collider& collider) const {
    return std::ranges::count(currentTouchingColliders, &collider, &Ref<Collider>::Get) > 0;
}

bool Rigidbody::CompareMomentumForCollision(const Collider& other) const {
    // The piece with less momentum leaves the hit to the other. With equal momentum either may
    // strike, so the one that steps first does.
    return !(other.rigidbodyOfObject.GetMomentum() > GetMomentum());
}

void Rigidbody::OnCollisionWithObject(std::span<const CollisionInfo> contacts, const PhysicsManager& manager) {
    // The contacts come sorted by bearing and each strike costs energy, so later ones get nothing
    // once the body is at rest.
    for (const CollisionInfo& contact : contacts) {
        if (!IsMoving(manager)) return;
        Strike(contact, manager);
        currentTouchingColliders.emplace_back(contact.collider);
        contact.collider->rigidbodyOfObject.currentTouchingColliders.emplace_back(myCollider);
        RotateObject();
        board::Carrom::isBreak = true;
        core::SoundManager::PlayPuckToPuckSFX(currentKineticEnergy, gameObject);
    }
}

// Passes energy along the line to the other's centre. With a factor of 0.5, a transfer percentage
// of 80 and an energy of 10, the other gets 4; a loss of 15 percent then turns the remaining 6
// into 5.1.
void Rigidbody::Strike(const CollisionInfo& contact, const PhysicsManager& manager) {
    Rigidbody& other = contact.collider->rigidbodyOfObject;
    const float energy = currentKineticEnergy;
    const float angle = Angle(Normalized(contact.collisionPoint - contact.colliderPos), currentForce.direction);
    const float factor = manager.GetMomentumTransferFactor(angle);
    const float passedEnergy = Round(((factor * manager.GetEnergyTransferPercentage(mass, other.mass)) * energy) / 100);
    const Force passed{Round(CalculateForceMagnitudeFromKineticEnergy(passedEnergy)),
                       Normalized(contact.collider->position - contact.collisionPoint)};
    // Points against the passed force, so subtracting it below gives part of that force back: with
    // a share of 0.25 the body loses three quarters of it.
    const Force inertia{passed.magnitude * manager.GetInertialForcePercentage(mass, isStriker), -passed.direction};
    other.AddKineticEnergy(passedEnergy, passed.direction);

    SetKineticEnergy(energy - passedEnergy, manager);
    SetKineticEnergy(currentKineticEnergy + (manager.collisionEnergyLossPercentage * currentKineticEnergy) / -100,
                     manager);
    SetKineticEnergy(Round(manager.GetAdditionalEnergyTransfer(energy)) + currentKineticEnergy, manager);
    currentForce = (currentForce - passed) - inertia;
    // Only the direction of the sum is kept; the magnitude is set from the energy so that the two
    // agree.
    currentForce.magnitude = CalculateForceMagnitudeFromKineticEnergy(currentKineticEnergy);

    if (!isDebug) return;
    Log::Info("Log For : {}", gameObject.Name());
    Log::Info("Contact angle : {}   , Transfer magnitude : {}", angle, factor);
    Log::Info("Current Kinetic Energy : {}", energy);
    Log::Info("Transfered Energy : {}  to : {}", passedEnergy, other.gameObject.Name());
    Log::Info("Remaining Energy : {}", currentKineticEnergy);
}

void Rigidbody::OnCollisionWithBorder(int edge, const PhysicsManager& manager) {
    // A touch rebounds once, since the edge stays marked until ForgetEndedContacts finds the place
    // ahead clear of it.
    if (currentTouchingBorders.test(edge) || (currentForce.magnitude <= 0 && !IsMoving(manager))) return;
    SetKineticEnergy(currentKineticEnergy + (currentKineticEnergy * manager.collisionEnergyLossPercentage) / -100,
                     manager);
    currentTouchingBorders.set(edge);
    currentForce = {Round(CalculateForceMagnitudeFromKineticEnergy(currentKineticEnergy)),
                    Normalized(Reflect(currentForce.direction, Cushions::kNormals[edge]))};
    // The spring's velocity turns as well, or it would go on pulling the piece toward the cushion.
    smoothingVelocity = Length(smoothingVelocity) * currentForce.direction;
    RemoveColliders();
    RotateObject();
    core::SoundManager::PlayPuckToWallSFX(currentKineticEnergy, gameObject);
}

// After a rebound the body may hit the pieces that it was touching once more.
void Rigidbody::RemoveColliders() {
    for (Collider* other : currentTouchingColliders) {
        if (!other) continue;
        auto& theirs = other->rigidbodyOfObject.currentTouchingColliders;
        // The contact is dropped on both sides, because either body's record belongs to the same
        // touch.
        const auto mine = std::ranges::find(theirs, &myCollider, &Ref<Collider>::Get);
        if (mine != theirs.end()) theirs.erase(mine);
    }
    currentTouchingColliders.clear();
}

void Rigidbody::RotateObject() const {
    if (onSpin) onSpin(kSpinSeconds, float(Random::Range(kMinSpinDegrees, kMaxSpinDegrees + 1)));
}

}  // namespace game::physics
