#pragma once

#include "game/board/input/SliderCustom.h"

namespace game::board {

/// The slider that places the striker on its baseline. Spawn it under an item that fills the canvas.
class StrikerPowerView final : public Component {
public:
    static constexpr auto kLayout = "board/StrikerPowerView";

    explicit StrikerPowerView(GameObject& object);

    void ShowView(bool reset, std::function<void(float)> positionCallback);
    void HideView();
    void ResetSliderQuick() { sliderPower->ResetAnimTarget(); }
    /// Moves the handle without moving the striker.
    void SetSliderPosAt(float value) { sliderPower->SetValue(value); }
    /// Paints the track in the colours of the room tier.
    void SetSpriteData();

    Ref<SliderCustom> sliderPower;
    Image imageStrikerHandle{Find("imageStrikerHandle")};
    /// The handle has been let go.
    Event<> onSliderChangeOver;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSliderPowerValueChange(float value);
    void OnSliderPowerValueChangeComplete(float value);

    std::function<void(float)> onPositionChange;
};

}  // namespace game::board
