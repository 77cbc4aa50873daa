/*
 * Holds the widgets of the chest pop-up, looked up by name as the object is built, and the product
 * id that links showing a chest to buying it. One pop-up serves chest after chest, each call to
 * ShowChestInfoPopUp replacing what the last one left.
 */
#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/shop/premium/PremiumChestFace.h"

namespace game::shop {

/// What a shop chest can hold.
class PremiumChestInfoPopUp : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/PremiumChestInfoPopUp";

    explicit PremiumChestInfoPopUp(GameObject& object);

    void ShowChestInfoPopUp(const economy::BaseShopChest& chest);

private:
    void SetChestInfo(const economy::BaseShopChest& chest) const;
    void OnOpenButtonClick();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    PremiumChestFace face{gameObject, Find("textTitle"), Find("buttonOpenPremiumChest")};
    Text textCoinsUpto{Find("textCoinsUpto")};
    Text textGemsUpto{Find("textGemsUpto")};
    Text textCommonCardsUpto{Find("textCommonCardsUpto")};
    Text textGuaranteedCardRarity{Find("textGuaranteedCardRarity")};
    Text textGuaranteedCardAmount{Find("textGuaranteedCardAmount")};
    Widget imageGuaranteedCard{Find("imageGuaranteedCard")};
    // Empty until ShowChestInfoPopUp has run once.
    std::string productId;
};

}  // namespace game::shop
