#pragma once

#include <memory>
#include <vector>

#include "game/core/Enums.h"

namespace game::economy {

struct BaseRewardData {
    virtual ~BaseRewardData() = default;

    core::RewardType rewardType = core::RewardType::COINS;
    int amountOfReward = 0;
    /// Granted only for a video watched to its end.
    bool isAdReward = false;
};

struct CardsRewardData : BaseRewardData {
    /// The striker's or puck set's item id.
    int cardRewardId = 0;
};

using RewardList = std::vector<std::shared_ptr<BaseRewardData>>;

std::shared_ptr<BaseRewardData> CurrencyReward(core::RewardType type, int amount);
std::shared_ptr<CardsRewardData> CardsReward(core::RewardType type, int amount, int itemId);

}  // namespace game::economy
