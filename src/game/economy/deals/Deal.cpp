/*
 * Works out what a deal sells, how far the player is with that item and what it costs, by joining
 * the deal's own counters with the catalogue, the inventory and the server's price tables. Nothing
 * is cached, so an answer can change as soon as the inventory does. Price and OldPrice branch
 * alike: an unlocked striker is priced for its next card, anything else for the whole rest of its
 * unlock.
 */
#include "game/economy/deals/Deal.h"

#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game::economy {
namespace {

size_t RarityOf(const Deal& deal) {
    return static_cast<size_t>(deal.Item().rarityType);
}

}  // namespace

const BaseItemInfo& Deal::Item() const {
    const StrikerAndPucksManager& catalogue = *StrikerAndPucksManager::Instance;
    if (IsStriker()) return catalogue.strikerData.GetStriker(itemId);
    return catalogue.pucksData.GetPuck(itemId);
}

bool Deal::IsItemUnlocked() const {
    const InventoryManager& owned = *InventoryManager::Instance;
    if (IsStriker()) {
        // An item without an inventory entry counts as locked.
        const auto striker = owned.FindStriker(itemId);
        return striker && striker->IsUnlocked();
    }
    const auto puck = owned.FindPuck(itemId);
    return puck && puck->IsUnlocked();
}

bool Deal::IsAtMaxLevel() const {
    // A puck takes the null branch and so is never at the top level.
    const auto striker = IsStriker() ? InventoryManager::Instance->FindStriker(itemId) : nullptr;
    return striker && striker->currentStrikerState == StrikerState::MAX_LEVEL_REACHED;
}

Deal::Progress Deal::CardProgress() const {
    const InventoryManager& owned = *InventoryManager::Instance;
    if (!IsStriker()) {
        const PuckInventoryInfo puck = owned.PuckAsHeld(itemId);
        return {puck.numberOfPuckCards, puck.GetMyPuckInfo().numberOfCardsRequiredToUnlockPuck};
    }
    const StrikerInventoryInfo striker = owned.StrikerAsHeld(itemId);
    const StrikerUpgradeInfo& upgrade = StrikerAndPucksManager::Instance->strikerData.GetUpgradeInfo(Item().rarityType);
    // The target changes with the unlock, so the same card count can mean a different share
    // afterwards.
    return {striker.currentLevelStrikerCards, striker.IsUnlocked() ? upgrade.numberOfRequiredCardsToUpgradeStriker
                                                                   : upgrade.numberOfRequiredCardsToUnlockStriker};
}

int Deal::CardsLeft() const {
    // Puck deals carry a limit of 0, so they give 0 here. The clamp keeps a count above the limit
    // from going negative.
    return IsAtMaxLevel() ? 0 : std::max(0, maxPurchaseCard - totalPurchasedCard);
}

int Deal::Price() const {
    const ServerDailyDeal& prices = core::DataManager::Instance->serverDailyDeal;
    const size_t rarity = RarityOf(*this);
    // With a base of 10 and a step of 2, the card after three bought ones costs 10 + 3 * 2 = 16.
    if (IsStriker() && IsItemUnlocked())
        return prices.strikerUpgrade[rarity] + totalPurchasedCard * prices.priceToAdd[rarity];
    // With 4 of 10 cards held at 5 gems each, the unlock costs 5 * (10 - 4) = 30.
    const auto [cards, required] = CardProgress();
    return (IsStriker() ? prices.strikerLocked : prices.puckLocked)[rarity] * (required - cards);
}

int Deal::OldPrice() const {
    const ServerStoreDeals& prices = core::DataManager::Instance->serverStoreDeals;
    const size_t rarity = RarityOf(*this);
    if (IsStriker() && IsItemUnlocked()) return prices.strikerUpgradeCost[rarity] * (totalPurchasedCard + 1);
    const auto [cards, required] = CardProgress();
    return (IsStriker() ? prices.strikerUnlockCost : prices.puckUnlockCost)[rarity] * (required - cards);
}

}  // namespace game::economy
