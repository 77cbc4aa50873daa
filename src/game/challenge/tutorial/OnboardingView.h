#pragma once

#include "game/core/views/BaseView.h"

namespace game::challenge {

/// The overlay of first-time guidance on the home screen: the pointer to the tutorial and the first chest's hand.
class OnboardingView final : public core::BaseView {
public:
    static constexpr auto kLayout = "tutorial/OnboardingView";

    explicit OnboardingView(GameObject& object);

    /// Lays the pointer over the home screen's "POOL DISK" entry and shows it, with the hand on the entry's picture.
    void ShowDiscPoolModeParent();
    /// Shows the first chest's callout in the home screen's room between the mode buttons and the chests.
    void ShowChestFTUEParent();
    /// The finger tip goes to that point of the canvas.
    void ShowHandObjectAt(Vec2 position, float scale = 1);
    void HideHandObject() { handObject.SetActive(false); }

    Widget handObject{Find("handObject")};
    Widget discpoolModeParent{Find("discpoolModeParent")};
    Button discpoolButton{Find("discpoolButton")};
    Widget chestModeFTUE{Find("chestModeFTUE")};
    Widget chestHintRoom{Find("chestHintRoom")};

private:
    void OnEnable() override;
    void OnClickOnDiscpoolMode();
};

}  // namespace game::challenge
