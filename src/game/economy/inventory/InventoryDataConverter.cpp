/*
 * Turns the live inventory into its stored text and back. Saving gathers the lists of
 * InventoryManager and the key requirement of ChestManager into an InventoryText, formats it and
 * writes the result to the device's string and to the player record. Loading parses and checks a
 * text completely before Adopt replaces the live inventory, so a refused text changes nothing.
 * Another player's text takes a separate path that leaves the live inventory alone and takes just
 * the first striker and the first puck.
 */
#include "game/economy/inventory/InventoryDataConverter.h"

#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventoryText.h"

namespace game::economy {
namespace {

using core::DataManager;

const StrikerInfo* Lookup(const InventoryText::Striker& striker) {
    return StrikerAndPucksManager::Instance->strikerData.FindStriker(striker.id);
}

const PuckInfo* Lookup(const InventoryText::Puck& puck) {
    return StrikerAndPucksManager::Instance->pucksData.FindPuck(puck.id);
}

/// Nothing for a text that is malformed or names an item that the catalogue lacks.
std::optional<InventoryText> ParseOwnText(std::string_view text) {
    auto inventory = InventoryText::Parse(text);
    // Lookup is overloaded, so one lambda checks both lists. The check has to come before any
    // record is built, because the record constructors throw for an id that the catalogue lacks.
    const auto isKnown = [](const auto& item) { return Lookup(item) != nullptr; };
    const bool isSound = inventory && std::ranges::all_of(inventory->strikers, isKnown) &&
                         std::ranges::all_of(inventory->pucks, isKnown);
    return isSound ? inventory : std::nullopt;
}

// Sorting puts the equipped item first if it is owned, and otherwise the best one, which is then equipped.

void SetStrikerData(InventoryManager& owned, const std::vector<InventoryText::Striker>& strikers) {
    owned.strikerInventoryInfos.clear();
    // A new record starts blank at level 1 and is then overwritten by one built from the stored
    // values. An id that is listed twice ends as a single record with the later values.
    for (const auto& [id, cards, level] : strikers) *owned.FindOrAddStriker(id) = {id, cards, level};
    owned.SortStrikerInfos();
    // With no strikers there is no front element to read, and the equipped index keeps its former
    // value.
    if (!strikers.empty()) DataManager::Instance->strikerIndex = owned.strikerInventoryInfos.front()->strikerId;
}

void SetPucksData(InventoryManager& owned, const std::vector<InventoryText::Puck>& pucks) {
    owned.puckInventoryInfos.clear();
    for (const auto& [id, cards] : pucks) *owned.FindOrAddPuck(id) = {id, cards};
    owned.SortPuckInfos();
    if (!pucks.empty()) DataManager::Instance->puckIndex = owned.puckInventoryInfos.front()->puckId;
}

}  // namespace

void InventoryDataConverter::SetInventoryData() const {
    DataManager& data = *DataManager::Instance;
    data.zaridePlayerData.inventoryData = ConvertInventory();
    data.InventoryString = data.zaridePlayerData.inventoryData;
}

std::string InventoryDataConverter::ConvertInventory() const {
    // The lists are written in their current order, and GetInventoryInfo takes the first entry as
    // the equipped one. They therefore have to be sorted after a change of equipment and before
    // this runs.
    const InventoryManager& owned = *InventoryManager::Instance;
    InventoryText text{.keys = owned.keyInventoryInfo.keys,
                       .keyRequirement = ChestManager::Instance->numberOfKeyRequiredToOpen,
                       .firstOpenedChestTime = owned.chestInventoryInfo.firstOpenedChestTime};
    for (const auto& striker : owned.strikerInventoryInfos) {
        text.strikers.push_back({striker->strikerId, striker->totalStrikerCards, striker->currentLevel});
    }
    for (const auto& puck : owned.puckInventoryInfos) text.pucks.push_back({puck->puckId, puck->numberOfPuckCards});
    return text.Format();
}

bool InventoryDataConverter::ConvertInventory(std::string_view recordText) {
    DataManager& data = *DataManager::Instance;
    auto inventory = ParseOwnText(data.InventoryString.Get());
    if (!inventory) {
        // It may hold a change that the record lacks, but not one that can be read.
        if (!data.InventoryString.Get().empty()) Log::Warning("The inventory kept on the device cannot be read");
        const std::string text(recordText.empty() ? data.initialData.initilInventoryData : recordText);
        inventory = ParseOwnText(text);
        if (!inventory) return false;
        // The fallback becomes the device's text only once it has been accepted, so a failed load
        // leaves the stored string as it was.
        data.InventoryString = text;
    }
    Adopt(*inventory);
    return true;
}

void InventoryDataConverter::Adopt(const InventoryText& inventory) {
    InventoryManager& owned = *InventoryManager::Instance;
    SetStrikerData(owned, inventory.strikers);
    SetPucksData(owned, inventory.pucks);
    owned.keyInventoryInfo.keys = inventory.keys;
    owned.chestInventoryInfo.firstOpenedChestTime.clear();
    ChestManager::Instance->SetChestData(inventory.firstOpenedChestTime, inventory.keyRequirement);
    // Raised last, when strikers, pucks, keys and chest data have all been replaced, so that
    // listeners do not meet a half-loaded inventory.
    Chest::RaiseOnChestUpdate();
}

InventoryDataConverter::Equipment InventoryDataConverter::GetInventoryInfo(std::string_view text) {
    const InventoryText inventory = InventoryText::Parse(text).value_or(InventoryText{});
    // These defaults stand wherever a check below fails. Building them needs item 0 in the
    // catalogue for both kinds.
    Equipment equipment{{0, 0, 1}, {0, 0}};
    if (!inventory.strikers.empty()) {
        const InventoryText::Striker& first = inventory.strikers.front();
        if (const auto* info = Lookup(first))
            equipment.striker = {first.id, first.cards, std::min(first.level, info->MaxLevel())};
    }
    if (!inventory.pucks.empty() && Lookup(inventory.pucks.front())) {
        equipment.puck = {inventory.pucks.front().id, inventory.pucks.front().cards};
    }
    return equipment;
}

}  // namespace game::economy
