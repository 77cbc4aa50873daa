#pragma once

#include "game/economy/chests/GuaranteedCardData.h"
#include "game/economy/rewards/BaseRewardData.h"

namespace game::economy {

BOOST_DEFINE_ENUM_CLASS(ShopChestRewardType, COINS, GEMS, CARDS)

struct RewardGenerationDataOfShopChest {
    ShopChestRewardType rewardType = ShopChestRewardType::COINS;
    core::Range amountRange;
};
BOOST_DESCRIBE_STRUCT(RewardGenerationDataOfShopChest, (), (rewardType, amountRange))

/// The recipe of a shop chest.
struct ShopChestRewardGenerationData {
    /// One opening: coins, gems, the guaranteed cards, then standard ones. No item comes twice.
    RewardList GetRewardsData() const;
    /// Of the first row of that type; nothing to nothing without one.
    core::Range RangeOf(ShopChestRewardType type) const;

    std::vector<RewardGenerationDataOfShopChest> rewardGenerationDatas;
    GuaranteedCardData guaranteedCardData;
    /// The coins and the gems count as one each.
    int numberOfRewardsToGive = 0;
    int numberOfGemsToUnlockChest = 0;
    int openAnotherDiscountInPerc = 0;
};
BOOST_DESCRIBE_STRUCT(ShopChestRewardGenerationData, (),
                      (rewardGenerationDatas, guaranteedCardData, numberOfRewardsToGive, numberOfGemsToUnlockChest,
                       openAnotherDiscountInPerc))

}  // namespace game::economy
