/*
 * Prices missing cards in closed form, without a loop over the cards.
 */
#include "game/economy/catalogue/ServerStoreDeals.h"

#include <algorithm>

namespace game::economy {

UpgradeQuote ServerStoreDeals::QuoteUpgrade(RarityType rarity, int requiredCards, int currentCards) const {
    const auto index = static_cast<size_t>(rarity);
    const int firstCost = strikerUpgradeCost.at(index);
    const int step = strikerUpgradeIncreaseCost.at(index);
    const int cards = std::clamp(requiredCards - currentCards, 0, requiredCards);
    // Whole steps only: with first cost 4, step 3 and ceiling 8 this is 1, so the cost stays at 7.
    const int stepsToCeiling = step == 0 ? 0 : (strikerUpgradeMaxCost.at(index) - firstCost) / step;
    const int steps = std::min(std::max(cards - 1, 0), stepsToCeiling);
    const int sumOfSteps = steps * (steps + 1) / 2;
    // With costs 2, step 2, ceiling 6 and five missing cards, two steps sum to 3 and the price is
    // 2*5 + 2*(3 + 2*2) = 24, that is 2+4+6+6+6.
    return {.multiplier = firstCost,
            .numberOfCards = cards,
            .maxIncrease = steps,
            .sumIncrease = sumOfSteps,
            .finalPrice = firstCost * cards + step * (sumOfSteps + steps * (cards - steps - 1))};
}

int ServerStoreDeals::GetUpgradablePrice(RarityType rarity, int requiredCards, int currentCards) const {
    return QuoteUpgrade(rarity, requiredCards, currentCards).finalPrice;
}

}  // namespace game::economy
