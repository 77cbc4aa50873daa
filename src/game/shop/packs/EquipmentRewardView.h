/*
 * Declares a popup that opens in two ways: with a puck id it fills itself and then opens, and
 * without one it only plays the opening animation over whatever it last showed.
 */
#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::shop {

/// Presents the puck set that came with the remove-ads pack.
class EquipmentRewardView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/EquipmentRewardView";

    explicit EquipmentRewardView(GameObject& object);

    void ShowView() override { popUpAnimation->ShowView(); }
    void ShowView(int puckId);
    void HideView() override { popUpAnimation->HideView(); }

private:
    // Const because it changes only the widgets' content, not the members.
    void SetData(int puckId) const;

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    Image rewardImage{Find("rewardImage")};
    Text titleText{Find("textTitle")};
    Text rewardNameText{Find("rewardNameText")};
    Text rewardRarityText{Find("rewardRarityText")};
};

}  // namespace game::shop
