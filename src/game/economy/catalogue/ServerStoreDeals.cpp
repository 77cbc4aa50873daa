#include "game/economy/catalogue/ServerStoreDeals.h"

#include <algorithm>

namespace game::economy {

int ServerStoreDeals::GetUpgradablePrice(RarityType rarity, int requiredCardsToUpgrade,
                                         int currentNumberOfCards) const {
    const auto index = static_cast<size_t>(rarity);
    const int firstCost = strikerUpgradeCost.at(index);
    const int step = strikerUpgradeIncreaseCost.at(index);
    const int stepsToCeiling = step == 0 ? 0 : (strikerUpgradeMaxCost.at(index) - firstCost) / step;
    const int missing = std::clamp(requiredCardsToUpgrade - currentNumberOfCards, 0, requiredCardsToUpgrade);
    int price = 0;
    for (int card = 0; card < missing; ++card) price += firstCost + step * std::min(card, stepsToCeiling);
    return price;
}

}  // namespace game::economy
