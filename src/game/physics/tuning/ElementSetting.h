#pragma once

#include "game/physics/PhysicsProperties.h"

namespace game::physics {

/// One slider of the tuning panel, tied to one field of the current physics record.
class ElementSetting final : public Component {
public:
    static constexpr auto kLayout = "physics/ElementSetting";

    struct Definition {
        const char* label;
        float PhysicsProperties::*field;
        float minValueOfSlider;
        float maxValueOfSlider;
    };

    /// `actionToCall` runs after the player has changed the field.
    ElementSetting(GameObject& object, const Definition& definition, Action actionToCall);

    /// Shows the field's value. This raises no change.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    float& Value() const;
    void ShowValue() const;

    float PhysicsProperties::*field;
    Slider sliderOfSetting{Find("sliderOfSetting")};
    Text currentValueText{Find("currentValueText")};
};

}  // namespace game::physics
