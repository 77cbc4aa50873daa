/*
 * Holds the tunable values of strikers and coins side by side and cuts out the set that one kind
 * of body needs. Masses and smoothing factors must be above zero, because Rigidbody divides by
 * them.
 */
#pragma once

#include "game/Game.h"

namespace game::physics {

/// What one kind of piece is made of.
struct BodyProperties {
    float mass = 1;
    float gravity = 9.8f;
    float coefficientOfStaticFriction = 0;
    float coefficientOfDynamicFriction = 0;
    // Divides the step length to give the smoothing time in MoveObject, so 2 halves that time and
    // the piece follows its velocity more closely.
    float smoothingFactor = 1;
};

/// The values that the tuning panel edits.
struct PhysicsProperties {
    // The values are matched by position, so their order must follow the fields of BodyProperties.
    BodyProperties OfStriker() const {
        return {strikerMass, strikerGravity, strikerStaticFriction, strikerDynamicFriction, strikerSmoothnessFactor};
    }
    BodyProperties OfCoin() const {
        return {coinMass, coinsGravity, coinStaticFriction, coinDynamicFriction, coinSmoothnessFactor};
    }

    float strikerMinPower = 0;
    float strikerMaxPower = 0;
    float strikerStaticFriction = 0;
    float strikerDynamicFriction = 0;
    float strikerMass = 0;
    float strikerSmoothnessFactor = 0;
    float coinMass = 0;
    float coinStaticFriction = 0;
    float coinDynamicFriction = 0;
    float coinSmoothnessFactor = 0;
    float percentageEnergyTransfer = 0;
    float percentageEnergyLoss = 0;
    float percentageAdditionalEnergy = 0;
    float strikerGravity = 0;
    float coinsGravity = 0;
};
// Boost.Describe knows just the members named here, so a new field has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(PhysicsProperties, (),
                      (strikerMinPower, strikerMaxPower, strikerStaticFriction, strikerDynamicFriction, strikerMass,
                       strikerSmoothnessFactor, coinMass, coinStaticFriction, coinDynamicFriction, coinSmoothnessFactor,
                       percentageEnergyTransfer, percentageEnergyLoss, percentageAdditionalEnergy, strikerGravity,
                       coinsGravity))

}  // namespace game::physics
