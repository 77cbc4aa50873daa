#pragma once

#include "game/core/views/BaseView.h"

namespace game::board {

/// The aim help's button on the match screen. Spawn it under an item that fills the canvas; it starts hidden.
class AimAssistView final : public core::BaseView {
public:
    static constexpr auto kLayout = "board/AimAssistView";

    explicit AimAssistView(GameObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAimAssistTap();
    void OnNoGemsTap();
    void OnTurn();
    void OnSwitchedOn();
    void OnUpdateAimAssistState();
    void SetAimAssistView(bool isAvailable);

    CanvasGroup canvasGroup{Find("aimAssistGroup")};
    Text aimAssistCost{Find("aimAssistCost")};
    Image gemsImage{Find("gemsImage")};
    Button aimAssistButton{Find("aimAssistButton")};
    Button noGemsButton{Find("noGemsButton")};
    Widget handAnimation{Find("handAnimation")};
};

}  // namespace game::board
