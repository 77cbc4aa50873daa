/*
 * Holds what the player owns and answers lookups by id. The lists contain shared pointers, so
 * sorting moves the pointers and leaves the records where they are. Records are added through the
 * FindOrAdd methods, which search first and so keep one record per id. Keys are a plain list in
 * which equal keys may repeat; they are spent by chest type and tier.
 */
#include "game/economy/inventory/InventoryManager.h"

#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestManager.h"

namespace game::economy {
namespace {

constexpr int kMaxedOutCards = 100;

template <class Item>
using Items = std::vector<std::shared_ptr<Item>>;

template <class Item>
int IndexOf(const Items<Item>& items, int Item::*idField, int id) {
    // The pointer to member serves as the projection, so this one search works for strikers and
    // pucks alike.
    const auto found = std::ranges::find(items, id, idField);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class Item>
void SortForDisplay(Items<Item>& items, int equippedId) {
    // Being stable, the sort leaves items that rank equally in the order they already had.
    std::ranges::stable_sort(
        items, [&](const auto& a, const auto& b) { return Item::ComparisionFunction(*a, *b, equippedId); });
}

}  // namespace

std::shared_ptr<StrikerInventoryInfo> InventoryManager::FindStriker(int strikerId) const {
    const int index = IndexOf(strikerInventoryInfos, &StrikerInventoryInfo::strikerId, strikerId);
    return index < 0 ? nullptr : strikerInventoryInfos[index];
}

std::shared_ptr<PuckInventoryInfo> InventoryManager::FindPuck(int puckId) const {
    const int index = IndexOf(puckInventoryInfos, &PuckInventoryInfo::puckId, puckId);
    return index < 0 ? nullptr : puckInventoryInfos[index];
}

StrikerInventoryInfo InventoryManager::StrikerAsHeld(int strikerId) const {
    if (const auto owned = FindStriker(strikerId)) return *owned;
    StrikerInventoryInfo none(strikerId, 0, 1);
    // Even a striker that has no levels to gain is locked without its cards.
    none.currentStrikerState = StrikerState::LOCKED;
    return none;
}

PuckInventoryInfo InventoryManager::PuckAsHeld(int puckId) const {
    const auto owned = FindPuck(puckId);
    return owned ? *owned : PuckInventoryInfo(puckId, 0);
}

std::shared_ptr<StrikerInventoryInfo> InventoryManager::FindOrAddStriker(int strikerId) {
    if (auto owned = FindStriker(strikerId)) return owned;
    // The new record goes to the end of the list, so display order is lost until the next sort.
    // The caller shares ownership of it with the list.
    return strikerInventoryInfos.emplace_back(std::make_shared<StrikerInventoryInfo>(strikerId, 0, 1));
}

std::shared_ptr<PuckInventoryInfo> InventoryManager::FindOrAddPuck(int puckId) {
    if (auto owned = FindPuck(puckId)) return owned;
    return puckInventoryInfos.emplace_back(std::make_shared<PuckInventoryInfo>(puckId, 0));
}

int InventoryManager::FindMyStrikerInventoryIndex(const StrikerInventoryInfo& striker) const {
    return IndexOf(strikerInventoryInfos, &StrikerInventoryInfo::strikerId, striker.strikerId);
}

int InventoryManager::FindMyPuckInventoryIndex(const PuckInventoryInfo& puck) const {
    return IndexOf(puckInventoryInfos, &PuckInventoryInfo::puckId, puck.puckId);
}

void InventoryManager::SortStrikerInfos() {
    // The equipped id is read at the moment of the call, so a change of equipment must be stored
    // in DataManager before sorting.
    SortForDisplay(strikerInventoryInfos, core::DataManager::Instance->strikerIndex);
}

void InventoryManager::SortPuckInfos() {
    SortForDisplay(puckInventoryInfos, core::DataManager::Instance->puckIndex);
}

void InventoryManager::AddKey(Key key) {
    keyInventoryInfo.keys.push_back(key);
    ChestManager::Instance->GetChest(key.keyType).UpdateStats();
}

int InventoryManager::RemoveKeysAndGetMaximumKeyRoomNumber(int count, core::KeyType keyType) {
    std::vector<Key>& keys = keyInventoryInfo.keys;
    std::vector<int> rooms;
    for (const Key& key : keys) {
        if (key.keyType == keyType) rooms.push_back(key.roomIdFromWhereItCameFrom);
    }
    // Without a key of this type nothing is spent, and the answer is 0.
    if (rooms.empty()) return 0;
    // With tiers 2, 5, 1, 2, 4 and a count of 3, sorting gives 1, 2, 2, 4, 5 and the cut leaves 1,
    // 2, 2. The last is then replaced by the highest, so keys 1, 2 and 5 are spent and 5 is
    // returned.
    std::ranges::sort(rooms);
    const int highest = rooms.back();
    // A count below 1 still spends one key, and a count above the number held spends them all.
    rooms.resize(std::clamp(count, 1, static_cast<int>(rooms.size())));
    rooms.back() = highest;
    // Each tier left in the list stands for a separate key that is held, so the search always
    // succeeds. Among equal keys the one nearest the front goes first.
    for (const int room : rooms) keys.erase(std::ranges::find(keys, Key{keyType, room}));
    return highest;
}

void InventoryManager::MaxOutInventory() {
    const StrikerAndPucksManager& catalogue = *StrikerAndPucksManager::Instance;
    for (const StrikerInfo& info : catalogue.strikerData.strikerInfos) {
        // Only items that the player lacks receive cards; those already held keep their count.
        if (!FindStriker(info.itemId)) FindOrAddStriker(info.itemId)->OnAddCards(kMaxedOutCards);
        // The state is set directly, without touching level or stats. Running Init on the record
        // would work it out afresh.
        FindStriker(info.itemId)->currentStrikerState = StrikerState::MAX_LEVEL_REACHED;
    }
    for (const PuckInfo& info : catalogue.pucksData.puckInfos) {
        if (!FindPuck(info.itemId)) FindOrAddPuck(info.itemId)->AddCards(kMaxedOutCards);
        FindPuck(info.itemId)->currentPuckState = PuckState::UNLOCKED;
    }
}

}  // namespace game::economy
