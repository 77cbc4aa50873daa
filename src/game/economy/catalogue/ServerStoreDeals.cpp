#include "game/economy/catalogue/ServerStoreDeals.h"

#include <algorithm>

namespace game::economy {
namespace {

struct Quote {
    int SumOfSteps() const { return steps * (steps + 1) / 2; }
    int Price() const { return firstCost * cards + step * (SumOfSteps() + steps * (cards - steps - 1)); }

    int firstCost;
    int step;
    int cards;
    /// How often the cost rises before it reaches the ceiling or the cards run out.
    int steps;
};

Quote QuoteFor(const ServerStoreDeals& deals, RarityType rarity, int requiredCards, int currentCards) {
    const auto index = static_cast<size_t>(rarity);
    const int firstCost = deals.strikerUpgradeCost.at(index);
    const int step = deals.strikerUpgradeIncreaseCost.at(index);
    const int cards = std::clamp(requiredCards - currentCards, 0, requiredCards);
    const int stepsToCeiling = step == 0 ? 0 : (deals.strikerUpgradeMaxCost.at(index) - firstCost) / step;
    return {firstCost, step, cards, std::min(std::max(cards - 1, 0), stepsToCeiling)};
}

}  // namespace

int ServerStoreDeals::GetUpgradablePrice(RarityType rarity, int requiredCards, int currentCards) const {
    return QuoteFor(*this, rarity, requiredCards, currentCards).Price();
}

}  // namespace game::economy
