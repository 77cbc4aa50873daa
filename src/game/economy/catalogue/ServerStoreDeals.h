#pragma once

#include <array>

#include "game/economy/catalogue/BaseItemInfo.h"

namespace game::economy {

/// The gem price of the cards that a level still lacks, with the figures it is made of.
struct UpgradeQuote {
    /// What the first missing card costs.
    int multiplier = 0;
    int numberOfCards = 0;
    /// How often the cost rises before it reaches the ceiling or the cards run out.
    int maxIncrease = 0;
    /// The steps that the rising cards add together, in units of one step.
    int sumIncrease = 0;
    int finalPrice = 0;
};

/// What missing cards cost in gems, by rarity.
struct ServerStoreDeals {
    using ByRarity = std::array<int, kRarityCount>;

    /// The cards that a level still lacks. Each costs a step more than the one before, up to a ceiling.
    int GetUpgradablePrice(RarityType rarity, int requiredCards, int currentCards) const;
    UpgradeQuote QuoteUpgrade(RarityType rarity, int requiredCards, int currentCards) const;

    ByRarity puckUnlockCost{5, 10, 15};
    ByRarity strikerUnlockCost{10, 20, 30};
    ByRarity strikerUpgradeCost{2, 4, 6};
    ByRarity strikerUpgradeIncreaseCost{2, 3, 4};
    ByRarity strikerUpgradeMaxCost{6, 8, 10};
};
BOOST_DESCRIBE_STRUCT(ServerStoreDeals, (),
                      (puckUnlockCost, strikerUnlockCost, strikerUpgradeCost, strikerUpgradeIncreaseCost,
                       strikerUpgradeMaxCost))

}  // namespace game::economy
