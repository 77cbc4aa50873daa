#pragma once

#include "game/economy/chests/ShopChestType.h"
#include "game/economy/premium/ShopChestRewardGenerationData.h"

namespace game::economy {

/// One of the chests that the shop sells.
struct BaseShopChest {
    /// In gems.
    int GetPrice(bool isOpenAnother) const;
    bool IsChestOpenable(bool isOpenAnother) const;
    bool IsDiscountInOpenAnother() const { return chestRewardGenerationData.openAnotherDiscountInPerc != 0; }

    // Each grants the rewards, shows them and saves.
    void OnClaimWithGems(bool isOpenAnother) const;
    /// The rewards are drawn beforehand and kept with the receipt, so that an interrupted opening gives the same ones.
    void OnClaimWithIAP(bool isOpenAnother, const RewardList& rewards) const;

    ShopChestType shopChestType = ShopChestType::PRO;
    std::string iapProductId;
    ShopChestRewardGenerationData chestRewardGenerationData;
};
BOOST_DESCRIBE_STRUCT(BaseShopChest, (), (shopChestType, iapProductId))

}  // namespace game::economy
