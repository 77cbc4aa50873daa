/*
 * Ties one slider to a field of the shared physics record through a pointer to member. Moving the
 * slider writes the record, redraws the number and then runs the panel's action, while Refresh
 * goes the other way, from record to slider.
 */
#include "game/physics/tuning/ElementSetting.h"

#include "game/physics/PhysicsManager.h"
#include "game/physics/PhysicsSetter.h"

namespace game::physics {

ElementSetting::ElementSetting(GameObject& object, const Definition& definition, Action actionToCall)
    : Component(object), field(definition.field) {
    const auto [label, member, min, max] = definition;
    Text(Find("textSetting")).SetText(label);
    Text(Find("rangeText")).SetText(fmt::format("[{} - {}]", min, max));
    sliderOfSetting.SetRange(min, max);
    // The field is written before actionToCall runs, because the action reads the new value from
    // the record.
    sliderOfSetting.OnChange(this, [this, actionToCall = std::move(actionToCall)](float value) {
        Value() = value;
        ShowValue();
        Call(actionToCall);
    });
}

void ElementSetting::Refresh() {
    sliderOfSetting.SetValue(Value());
    ShowValue();
}

// Looks the record up at each use, so nothing here holds a copy that could go stale.
float& ElementSetting::Value() const {
    return PhysicsManager::Instance->physicsSetter.currentPhysicsProperties.*field;
}

void ElementSetting::ShowValue() const {
    currentValueText.SetText(fmt::format("{:g}", Value()));
}

}  // namespace game::physics
