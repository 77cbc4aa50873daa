/*
 * Holds the striker and puck tables and works out from them and the player's inventory which cards
 * are still of use. `SetCatalogue` installs the tables, and `SetStrikerAndPuckChestData` then
 * fills in the chest lists of their entries. The rewardable queries read the inventory through
 * `InventoryManager::Instance` on each call and cache nothing, so their answers follow the
 * player's progress.
 */
#include "game/economy/catalogue/StrikerAndPucksManager.h"

#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/data/DataManager.h"
#include "game/economy/chests/KeyRewardData.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game::economy {

StrikerAndPucksManager::StrikerAndPucksManager(GameObject& object) : Component(object) {
    SetCatalogue(core::BuiltInRecord<StrikerData>("strikerData"), core::BuiltInRecord<PucksData>("pucksData"));
}

// The chest lists are part of the entries replaced here, so `SetStrikerAndPuckChestData` has to
// run again afterwards.
void StrikerAndPucksManager::SetCatalogue(StrikerData strikers, PucksData pucks) {
    strikerData = std::move(strikers);
    pucksData = std::move(pucks);
    // The sort is stable, so items of equal rarity keep the order in which they were passed in.
    std::ranges::stable_sort(strikerData.strikerInfos, BaseItemInfo::ComparisionFunction);
    std::ranges::stable_sort(pucksData.puckInfos, BaseItemInfo::ComparisionFunction);
}

void StrikerAndPucksManager::SetStrikerAndPuckChestData(const KeyRewardData& tables) {
    for (StrikerInfo& striker : strikerData.strikerInfos)
        striker.chestIdToFindStrikerIn = tables.KeyTypesOf(core::RewardType::STRIKER_CARDS, striker.itemId);
    for (PuckInfo& puck : pucksData.puckInfos)
        puck.chestIdToFindPuckIn = tables.KeyTypesOf(core::RewardType::PUCK_CARDS, puck.itemId);
}

void StrikerAndPucksManager::GetUpgradablePrice() const {
    const UpgradeQuote quote = core::DataManager::Instance->serverStoreDeals.QuoteUpgrade(
        rarity, requiredCardsToUpgrade, currentNumberOfCards);
    Log::Info("Multiplier : {}", quote.multiplier);
    Log::Info("Number Of Cards : {}", quote.numberOfCards);
    Log::Info("Max Increase : {}", quote.maxIncrease);
    Log::Info("Sum Increase : {}", quote.sumIncrease);
    Log::Info("Final Price : {}", quote.finalPrice);
}

// Throws for an id that the catalogue lacks, even if the player owns such an item. The inventory
// is asked only when the striker is not in the shop.
bool StrikerAndPucksManager::IsStrikerRewardable(int itemId) const {
    return strikerData.GetStriker(itemId).isInShop || InventoryManager::Instance->FindStriker(itemId);
}

bool StrikerAndPucksManager::IsPuckRewardable(int itemId) const {
    return pucksData.GetPuck(itemId).isInShop || InventoryManager::Instance->FindPuck(itemId);
}

std::vector<int> StrikerAndPucksManager::GetRewardableStrikers() const {
    std::vector<int> ids;
    for (const StrikerInfo& striker : strikerData.strikerInfos) {
        // A striker goes on using cards after it is unlocked, so only the highest level rules it
        // out.
        const StrikerState state = InventoryManager::Instance->StrikerAsHeld(striker.itemId).currentStrikerState;
        if (IsStrikerRewardable(striker.itemId) && state != StrikerState::MAX_LEVEL_REACHED)
            ids.push_back(striker.itemId);
    }
    return ids;
}

std::vector<int> StrikerAndPucksManager::GetRewardablePucks() const {
    std::vector<int> ids;
    for (const PuckInfo& puck : pucksData.puckInfos) {
        // A puck set has no levels here: once unlocked it has no further use for cards.
        if (IsPuckRewardable(puck.itemId) && !InventoryManager::Instance->PuckAsHeld(puck.itemId).IsUnlocked())
            ids.push_back(puck.itemId);
    }
    return ids;
}

std::vector<RewardableItem> StrikerAndPucksManager::GetRewardableItems() const {
    std::vector<RewardableItem> items;
    for (const int id : GetRewardableStrikers()) {
        const StrikerInventoryInfo striker = InventoryManager::Instance->StrikerAsHeld(id);
        const RarityType rarity = strikerData.GetStriker(id).rarityType;
        // A locked striker reports 0 remaining cards, which means "not worked out" and not "needs
        // none"; check `isLocked` first.
        items.push_back({rarity, core::RewardType::STRIKER_CARDS, id, !striker.IsUnlocked(),
                         striker.IsUnlocked() ? GetMaxCardsForStriker(striker, rarity) : 0});
    }
    // The defaults `isLocked = true` and 0 remaining cards fit, because `GetRewardablePucks`
    // leaves out unlocked sets.
    for (const int id : GetRewardablePucks())
        items.push_back({pucksData.GetPuck(id).rarityType, core::RewardType::PUCK_CARDS, id});
    return items;
}

// A level adds one point to one stat, so the gap between the two sums is the number of levels
// left. Four points at 10 cards each make 40, and 15 cards already held leave 25. Holding more
// than enough gives 0.
int StrikerAndPucksManager::GetMaxCardsForStriker(const StrikerInventoryInfo& striker, RarityType rarity) const {
    const int levels = std::max(0, striker.GetMyStrikerInfo().finalStats.Sum() - striker.currentStats.Sum());
    const int cards = levels * strikerData.GetUpgradeInfo(rarity).numberOfRequiredCardsToUpgradeStriker;
    return std::clamp(cards - striker.currentLevelStrikerCards, 0, cards);
}

}  // namespace game::economy
