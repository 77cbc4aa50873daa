#pragma once

#include "game/physics/PhysicsProperties.h"

namespace game::physics {

struct EnergyModel;

/// Holds the record of physics values in force. Every scene starts from assets/data/physics-properties.json.
class PhysicsSetter final : public Component {
public:
    static constexpr const char* kPhysicsSettingKeyword = "Current_Physics_Settings";

    PhysicsSetter(GameObject& object, EnergyModel& model);

    void SetDefaultSettings() { SetThisSetting(physicsDefaultSetting); }
    /// Pieces that already exist keep their values.
    void SetThisSetting(const PhysicsProperties& properties);
    /// Hands the current record's three percentages to the energy model.
    void ApplyPercentages() const;
    void SaveCurrentSettings() const;

    const BodyProperties& StrikerTemplate() const { return strikerTemplate; }

    PhysicsProperties currentPhysicsProperties;

private:
    void OnEnable() override { SetDefaultSettings(); }

    EnergyModel& model;
    const PhysicsProperties physicsDefaultSetting;
    BodyProperties strikerTemplate;
};

}  // namespace game::physics
