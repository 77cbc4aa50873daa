/*
 * Builds the shared reward records that a RewardList holds. Neither function touches isAdReward,
 * so a reward is free of an ad unless the caller marks it afterwards.
 */
#include "game/economy/rewards/BaseRewardData.h"

namespace game::economy {

std::shared_ptr<BaseRewardData> CurrencyReward(core::RewardType type, int amount) {
    auto reward = std::make_shared<BaseRewardData>();
    reward->rewardType = type;
    reward->amountOfReward = amount;
    return reward;
}

std::shared_ptr<CardsRewardData> CardsReward(core::RewardType type, int amount, int itemId) {
    auto reward = std::make_shared<CardsRewardData>();
    reward->rewardType = type;
    reward->amountOfReward = amount;
    reward->cardRewardId = itemId;
    return reward;
}

}  // namespace game::economy
