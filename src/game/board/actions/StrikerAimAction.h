#pragma once

#include "game/board/actions/BaseAction.h"

namespace game::board {

/// The player places the striker with the slider, pulls back from it and lets go.
class StrikerAimAction : public BaseAction {
public:
    explicit StrikerAimAction(GameObject& object) : BaseAction(object, ActionType::STRIKER_AIM) {}

    void Activate() override;
    void Deactivate() override;

    /// From the placement slider.
    virtual void SetCurrentRatio();
    /// Every move of the placement slider arrives here.
    virtual void SetStrikerPosition(float ratio);
    virtual void InputManager_onPointerDown();
    virtual void InputManager_onPointerUp();
    /// A shot that was decided elsewhere, along the aim line as it stands.
    virtual void OnShoot(float power);

    void SetCurrentRatio(float ratio) { currentRatio = ratio; }
    void ResetCurrentRatio(float ratio) { currentRatio = ratio; }
    float CurrentRatio() const { return currentRatio; }

    /// A press on the striker while it stands on a free spot.
    Event<> pointerDownActions;
    /// A release that was too weak to shoot.
    Event<> pointerUpActions;
    bool isPointerDown = false;
    /// 0 at the baseline's left end and 1 at its right.
    float currentRatio = 0.5f;

protected:
    /// Ends a press as `InputManager_onPointerUp` does, for scenes that have no match.
    void Release();
    /// Shoots as `OnShoot` does, for scenes that have no match.
    void ShootIfAble(float power);
    /// Hands over to the power action.
    void Fire(float power);
    /// Puts the aim line away, and tells whether the striker may be shot from where it stands.
    bool EndAiming();
};

}  // namespace game::board
