#pragma once

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/economy/inventory/Key.h"
#include "game/economy/rewards/BaseRewardData.h"

namespace game::economy {

struct RewardInfo;

struct AmountProbabilityData {
    int amountOfReward = 0;
    /// In percent.
    float probabilityOfReward = 0;
};
BOOST_DESCRIBE_STRUCT(AmountProbabilityData, (), (amountOfReward, probabilityOfReward))

struct RewardGenerationData {
    int GetMaxAmount() const {
        return amountProbabilityDatas.empty() ? 0 : amountProbabilityDatas.back().amountOfReward;
    }

    core::RewardType rewardType = core::RewardType::COINS;
    /// In percent.
    int probabilityOfReward = 0;
    /// By ascending amount.
    std::vector<AmountProbabilityData> amountProbabilityDatas;
};
BOOST_DESCRIBE_STRUCT(RewardGenerationData, (), (rewardType, probabilityOfReward, amountProbabilityDatas))

/// The recipe of a key chest.
struct ChestRewardGenerationData {
    /// Each row gives at most once, and the others' chances do not grow when it has, so a draw can come up empty.
    RewardList GetRewardsData(Key key, bool addAdReward) const;
    /// Of the first row of that type; 0 without one.
    int GetMaxAmount(core::RewardType rewardType) const;

    static int GetAmountOfReward(const std::vector<AmountProbabilityData>& amounts);
    /// Nothing when no item of the table may be given.
    static std::optional<int> GetRewardIndex(const RewardInfo& table);
    static bool IsIndexValid(int itemId, core::RewardType rewardType);

    std::vector<RewardGenerationData> rewardGenerationDatas;
    int numberOfRewardsToGive = 0;
    int numberOfGemsToUnlockChest = 0;

private:
    static void AddRewardData(const RewardGenerationData& row, RewardList& rewards, Key key, bool isAdReward);
    const RewardGenerationData* FindRow(core::RewardType rewardType) const;
    const RewardGenerationData* GetRandomRewardGenData() const;
};
BOOST_DESCRIBE_STRUCT(ChestRewardGenerationData, (),
                      (rewardGenerationDatas, numberOfRewardsToGive, numberOfGemsToUnlockChest))

}  // namespace game::economy
