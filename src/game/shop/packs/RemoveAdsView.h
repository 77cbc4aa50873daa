#pragma once

#include "game/core/views/BaseView.h"

namespace game::shop {

class StorePrice;

/// The tile of the pack that ends the advertisements, with its bonus puck set.
class RemoveAdsView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/RemoveAdsView";

    explicit RemoveAdsView(GameObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetData();

    Image rewardImage{Find("rewardImage")};
    Text rewardNameText{Find("rewardNameText")};
    Text rewardRarityText{Find("rewardRarityText")};
    Text textOffer{Find("textOffer")};
    Ref<StorePrice> price;
};

}  // namespace game::shop
