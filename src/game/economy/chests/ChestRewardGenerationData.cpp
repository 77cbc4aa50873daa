/*
 * Draws the contents of a key chest from tables of percentages. GetRewardsData picks rows, and
 * AddRewardData turns a picked row into at most one reward. The draws for row, amount and item all
 * walk their list in order, subtracting chances until the draw fits. Currency needs only an
 * amount, but cards also need a table from ChestManager::Instance, which must be set by then.
 */
#include "game/economy/chests/ChestRewardGenerationData.h"

#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestManager.h"

namespace game::economy {
namespace {

using core::RewardType;

constexpr int kCertain = 100;

// The list must not be empty, and the reference lives only as long as the list.
template <class Item>
const Item& AnyOf(const std::vector<Item>& items) {
    return items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace

RewardList ChestRewardGenerationData::GetRewardsData(Key key, bool addAdReward) const {
    RewardList rewards;
    std::vector<RewardGenerationData> candidates = rewardGenerationDatas;
    for (int i = 0; i < numberOfRewardsToGive; ++i) {
        // Gives 1 to 100. With rows of 60 and 30, a 75 misses the first, becomes 15 and takes the
        // second; a 95 ends at 5 and takes none.
        int draw = Random::Range(1, kCertain + 1);
        for (auto row = candidates.begin(); row != candidates.end(); ++row) {
            if (draw <= row->probabilityOfReward) {
                // Must precede the erase, which ends this row. A row that yields nothing has still
                // used up its turn.
                AddRewardData(*row, rewards, key, false);
                candidates.erase(row);
                break;
            }
            draw -= row->probabilityOfReward;
        }
    }
    if (const RewardGenerationData* row = addAdReward ? GetRandomRewardGenData() : nullptr)
        AddRewardData(*row, rewards, key, true);
    return rewards;
}

void ChestRewardGenerationData::AddRewardData(const RewardGenerationData& row, RewardList& rewards, Key key,
                                              bool isAdReward) {
    const int amount = GetAmountOfReward(row.amountProbabilityDatas);
    if (amount == 0) return;
    if (row.rewardType == RewardType::COINS || row.rewardType == RewardType::GEMS) {
        rewards.push_back(CurrencyReward(row.rewardType, amount));
    } else {
        const RewardInfo* table = ChestManager::Instance->keyRewardData.FindTable(key, row.rewardType);
        const std::optional<int> itemId = table ? GetRewardIndex(*table) : std::nullopt;
        // Leaving here keeps the list untouched, so back() below is the reward just added.
        if (!itemId) return;
        rewards.push_back(CardsReward(row.rewardType, amount, *itemId));
    }
    rewards.back()->isAdReward = isAdReward;
}

int ChestRewardGenerationData::GetAmountOfReward(const std::vector<AmountProbabilityData>& amounts) {
    auto draw = static_cast<float>(Random::Range(0, kCertain));
    for (const auto& [amount, chance] : amounts) {
        if (draw <= chance) return amount;
        draw -= chance;
    }
    // Reached when the chances sum to less than the draw. An empty list gives 0, which
    // AddRewardData takes as no reward.
    return amounts.empty() ? 0 : amounts.front().amountOfReward;
}

std::optional<int> ChestRewardGenerationData::GetRewardIndex(const RewardInfo& table) {
    auto draw = static_cast<float>(Random::Range(0, kCertain));
    std::vector<int> validIds;
    for (const auto& [itemId, chance] : table.rewardProbabilities) {
        if (IsIndexValid(itemId, table.rewardType)) {
            if (draw <= chance) return itemId;
            validIds.push_back(itemId);
        }
        // A barred item still uses up its chance. With 50 for a barred item and then 50 for a
        // valid one, a draw of 20 becomes -30, and the valid one takes it.
        draw -= chance;
    }
    if (validIds.empty()) return std::nullopt;
    return AnyOf(validIds);
}

bool ChestRewardGenerationData::IsIndexValid(int itemId, RewardType rewardType) {
    return rewardType != RewardType::STRIKER_CARDS || StrikerAndPucksManager::Instance->IsStrikerRewardable(itemId);
}

// The result points into the recipe's own rows, so it must not outlive them.
const RewardGenerationData* ChestRewardGenerationData::GetRandomRewardGenData() const {
    std::vector<const RewardGenerationData*> candidates;
    for (const RewardGenerationData& row : rewardGenerationDatas) {
        if (row.probabilityOfReward == kCertain) candidates.push_back(&row);
    }
    const RewardGenerationData* coins = FindRow(RewardType::COINS);
    if (coins && candidates.size() < rewardGenerationDatas.size()) candidates.push_back(coins);
    return candidates.empty() ? nullptr : AnyOf(candidates);
}

const RewardGenerationData* ChestRewardGenerationData::FindRow(RewardType rewardType) const {
    const auto row = std::ranges::find(rewardGenerationDatas, rewardType, &RewardGenerationData::rewardType);
    return row == rewardGenerationDatas.end() ? nullptr : &*row;
}

int ChestRewardGenerationData::GetMaxAmount(RewardType rewardType) const {
    const RewardGenerationData* row = FindRow(rewardType);
    return row ? row->GetMaxAmount() : 0;
}

}  // namespace game::economy
