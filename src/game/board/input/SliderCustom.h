#pragma once

#include "game/Game.h"

namespace game::board {

/// A handle on a track. The track itself takes presses only while the player's tap-to-place setting is on.
class SliderCustom final : public Component {
public:
    explicit SliderCustom(GameObject& object);

    /// Raises no event.
    void SetValue(float newValue);
    /// Snaps the handle back to its resting size.
    void ResetAnimTarget();
    void DownAnim();
    void UpAnim();

    void OnDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    /// Without an event the handle stays where it is.
    void OnUp(const PointerEvent* event);

    /// From 0 to 1.
    float value = 0.5f;
    bool isInteractable = true;
    bool isPointerDown = false;
    Image sliderBg{Find("sliderBg")};

    Event<float> onValueChanged;
    Event<float> onValueChangedComplete;
    Event<> onPointerDown;
    Event<> actionsToCallOnDown;
    Event<> actionsToCallOnUp;

private:
    void OnDisable() override;

    void Listen(PointerArea area, bool (*isAllowed)());
    void Follow(Vec2 canvasPoint);
    Routine ScaleHandle(float to, const Curve& curve);

    GameObject& rtSlider = Find("sliderTravel");
    GameObject& rtHandle = Find("sliderHandle");
    GameObject& targetAnim = Find("handlePiece");
    RoutineHandle scaleCoroutine;
};

}  // namespace game::board
