#pragma once

#include "game/economy/catalogue/RewardableItem.h"

namespace game::economy {

/// One daily deal. It unlocks a locked item at once, and sells an unlocked striker's cards one at a time.
struct Deal {
    /// The limit of a deal whose striker has just been unlocked, and the highest of all deals but the cheapest.
    static constexpr int kUsualLimit = 50;

    struct Progress {
        int cards = 0;
        int required = 0;
    };

    bool IsStriker() const { return rewardType == core::RewardType::STRIKER_CARDS; }
    bool IsFor(const RewardableItem& item) const { return item.rewardType == rewardType && item.rewardId == itemId; }
    const BaseItemInfo& Item() const;

    // These follow the inventory as it is now.
    bool IsItemUnlocked() const;
    bool IsAtMaxLevel() const;
    /// Towards the unlock, or else the next level.
    Progress CardProgress() const;
    int CardsLeft() const;
    /// In gems.
    int Price() const;
    /// What the same would cost without the deal.
    int OldPrice() const;

    bool operator==(const Deal&) const = default;

    core::RewardType rewardType = core::RewardType::STRIKER_CARDS;
    int itemId = 0;
    int totalPurchasedCard = 0;
    int maxPurchaseCard = 0;
};

}  // namespace game::economy
