/*
 * Puts a record of physics values into force by filling the striker template, handing the
 * percentages to the energy model and storing the record in the preferences. Enabling the
 * component does this with the defaults, which replaces the stored record.
 */
#include "game/physics/PhysicsSetter.h"

#include "engine/services/Preferences.h"
#include "game/core/Utility.h"
#include "game/physics/PhysicsManager.h"

namespace game::physics {

PhysicsSetter::PhysicsSetter(GameObject& object, EnergyModel& model)
    : Component(object),
      model(model),
      physicsDefaultSetting(core::Utility::LoadSettings<PhysicsProperties>("physics-properties")) {}

void PhysicsSetter::SetThisSetting(const PhysicsProperties& properties) {
    strikerTemplate = properties.OfStriker();
    // Has to be assigned before the two calls below, since both read the current record and take
    // no argument.
    currentPhysicsProperties = properties;
    ApplyPercentages();
    SaveCurrentSettings();
}

void PhysicsSetter::ApplyPercentages() const {
    model.percentageEnergyTransferDuringCollision = currentPhysicsProperties.percentageEnergyTransfer;
    model.collisionEnergyLossPercentage = currentPhysicsProperties.percentageEnergyLoss;
    model.percentageAdditionalEnergyToTransfer = currentPhysicsProperties.percentageAdditionalEnergy;
}

void PhysicsSetter::SaveCurrentSettings() const {
    Service<Preferences>().SetString(kPhysicsSettingKeyword, base::ToJson(currentPhysicsProperties));
}

}  // namespace game::physics
