#include "game/economy/premium/ShopChestRewardGenerationData.h"

#include <numeric>

#include "game/economy/catalogue/StrikerAndPucksManager.h"

namespace game::economy {
namespace {

using core::RewardType;

/// No card brings fewer, and a draw keeps room for another such card beside it.
constexpr int kLeastCards = 5;
constexpr int kRoomForAnother = kLeastCards - 1;

int DrawAmount(core::Range range) {
    return static_cast<int>(Random::Range(range.x, range.y));
}

/// A share of `total` of at least five cards that leaves at least five; five where no such share exists.
int DrawShare(int total) {
    if (total - kRoomForAnother <= kLeastCards) return kLeastCards;
    return Random::Range(kLeastCards, total - kRoomForAnother);
}

int Clamp(int amount, int most) {
    if (amount < kLeastCards) return kLeastCards;
    return std::min(amount, most);
}

bool HasPuck(const std::vector<RewardableItem>& pool, RarityType rarity) {
    return std::ranges::any_of(pool, [&](const RewardableItem& item) {
        return item.rewardType == RewardType::PUCK_CARDS && item.rarityType == rarity;
    });
}

bool HasPuckCards(const RewardList& rewards) {
    return std::ranges::any_of(rewards,
                               [](const auto& reward) { return reward->rewardType == RewardType::PUCK_CARDS; });
}

/// Takes an item of that kind out of the pool.
std::optional<int> TakeItem(std::vector<RewardableItem>& pool, RewardType type, RarityType rarity) {
    std::vector<size_t> candidates;
    for (size_t index = 0; index < pool.size(); ++index) {
        if (pool[index].rewardType == type && pool[index].rarityType == rarity) candidates.push_back(index);
    }
    if (candidates.empty()) return std::nullopt;
    const size_t chosen = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    const int id = pool[chosen].rewardId;
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
    return id;
}

/// The cards that one amount after another becomes, as far as the pool has items for them.
struct CardPlacer {
    /// What the cards that found an item, and those that did not, would have brought.
    struct Tally {
        int placed = 0;
        int unplaced = 0;
    };

    Tally Place(const std::vector<int>& amounts, RarityType rarity, bool mixed, bool lastIsPuck) {
        Tally tally;
        for (size_t index = 0; index < amounts.size(); ++index) {
            RewardType type = mixed && Random::Range(2, 4) == 3 ? RewardType::PUCK_CARDS : RewardType::STRIKER_CARDS;
            if (lastIsPuck && index + 1 == amounts.size() && !HasPuckCards(rewards) && HasPuck(pool, rarity))
                type = RewardType::PUCK_CARDS;
            if (type == RewardType::PUCK_CARDS) mixed = false;
            if (const auto id = TakeItem(pool, type, rarity)) {
                rewards.push_back(CardsReward(type, amounts[index], *id));
                tally.placed += amounts[index];
            } else {
                tally.unplaced += amounts[index];
            }
        }
        return tally;
    }

    /// Spreads `amount` over the cards from `first` on: `share` to each but the last, and the rest to the last.
    void Spread(size_t first, int amount, int share) const {
        for (size_t index = first; index < rewards.size(); ++index) {
            rewards[index]->amountOfReward += index + 1 == rewards.size() ? amount - share * int(index - first) : share;
        }
    }

    std::vector<RewardableItem>& pool;
    RewardList& rewards;
};

}  // namespace

core::Range ShopChestRewardGenerationData::RangeOf(ShopChestRewardType type) const {
    const auto row = std::ranges::find(rewardGenerationDatas, type, &RewardGenerationDataOfShopChest::rewardType);
    return row == rewardGenerationDatas.end() ? core::Range{} : row->amountRange;
}

RewardList ShopChestRewardGenerationData::GetRewardsData() const {
    std::vector<RewardableItem> pool = StrikerAndPucksManager::Instance->GetRewardableItems();
    RewardList rewards;
    rewards.push_back(CurrencyReward(RewardType::COINS, DrawAmount(RangeOf(ShopChestRewardType::COINS))));
    rewards.push_back(CurrencyReward(RewardType::GEMS, DrawAmount(RangeOf(ShopChestRewardType::GEMS))));
    CardPlacer placer{pool, rewards};

    const int cardTotal = DrawAmount(RangeOf(ShopChestRewardType::CARDS));
    const int guaranteedTotal = DrawAmount(guaranteedCardData.amountRange);
    // Too few guaranteed cards to make two cards of five or more stay one card.
    std::vector<int> guaranteed{guaranteedTotal};
    if (Random::Range(0, 2) == 0 && guaranteedTotal - kRoomForAnother > kLeastCards) {
        guaranteed[0] = DrawShare(guaranteedTotal);
        guaranteed.push_back(guaranteedTotal - guaranteed[0]);
    }
    const RarityType rarity = guaranteedCardData.rarityTypeOfCard;
    const auto [guaranteedPlaced, guaranteedUnplaced] = placer.Place(guaranteed, rarity, HasPuck(pool, rarity), false);
    constexpr size_t kFirstCard = 2;
    if (rewards.size() > kFirstCard && guaranteedCardData.amountRange.x > static_cast<float>(guaranteedPlaced))
        placer.Spread(kFirstCard, guaranteedUnplaced, guaranteedUnplaced / static_cast<int>(rewards.size()));

    const int count = numberOfRewardsToGive - static_cast<int>(guaranteed.size()) - 2;
    if (count > 0) {
        const int total = cardTotal - guaranteedTotal;
        std::vector<int> standard;
        int left = total;
        for (int index = 0; index < count; ++index) {
            const int amount = Clamp(index + 1 == count ? left : DrawShare(left), left);
            standard.push_back(amount);
            left -= amount;
        }
        for (int excess = std::abs(std::accumulate(standard.begin(), standard.end(), 0) - total);
             auto& amount : standard) {
            const int given = std::min(std::max(amount - kLeastCards, 0), excess);
            amount -= given;
            excess -= given;
        }
        const size_t firstStandard = rewards.size();
        const bool mixed = !HasPuckCards(rewards) && HasPuck(pool, RarityType::STANDARD);
        const auto [placed, unplaced] = placer.Place(standard, RarityType::STANDARD, mixed, true);
        if (unplaced > 0 && placed > 0) {
            const int spread = unplaced + (firstStandard == kFirstCard ? guaranteedTotal : 0);
            placer.Spread(firstStandard, spread, spread / count);
        }
    }
    return rewards;
}

}  // namespace game::economy
