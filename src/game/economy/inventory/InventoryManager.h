#pragma once

#include "game/Game.h"
#include "game/economy/inventory/Key.h"
#include "game/economy/inventory/PuckInventoryInfo.h"
#include "game/economy/inventory/StrikerInventoryInfo.h"

namespace game::economy {

struct KeyInventoryInfo {
    /// In the order received.
    std::vector<Key> keys;
};

struct ChestInventoryInfo {
    /// The server time at which the key requirement began to rise; empty when it has not.
    std::string firstOpenedChestTime;
};

/// What the player owns; empty until a login. Follow every change with `InventoryDataConverter::SetInventoryData`.
class InventoryManager : public Component {
public:
    static inline Ref<InventoryManager> Instance;

    using Component::Component;

    /// Null when the player holds no card of the item.
    std::shared_ptr<StrikerInventoryInfo> FindStriker(int strikerId) const;
    std::shared_ptr<PuckInventoryInfo> FindPuck(int puckId) const;
    /// A copy of the record, or one without cards when there is none.
    StrikerInventoryInfo StrikerAsHeld(int strikerId) const;
    PuckInventoryInfo PuckAsHeld(int puckId) const;
    /// Adds a record without cards when there is none.
    std::shared_ptr<StrikerInventoryInfo> FindOrAddStriker(int strikerId);
    std::shared_ptr<PuckInventoryInfo> FindOrAddPuck(int puckId);
    /// The position of the record with the same id, or -1.
    int FindMyStrikerInventoryIndex(const StrikerInventoryInfo& striker) const;
    int FindMyPuckInventoryIndex(const PuckInventoryInfo& puck) const;

    void SortStrikerInfos();
    void SortPuckInfos();

    void AddKey(Key key);
    /// Spends the key of the highest tier and the `count` - 1 of the lowest, and gives that highest tier.
    int RemoveKeysAndGetMaximumKeyRoomNumber(int count, core::KeyType keyType);

    /// For developers. Nothing is saved.
    void MaxOutInventory();

    /// In display order. Shared, so that a card on screen keeps its record while the lists are sorted and grow.
    std::vector<std::shared_ptr<StrikerInventoryInfo>> strikerInventoryInfos;
    std::vector<std::shared_ptr<PuckInventoryInfo>> puckInventoryInfos;
    KeyInventoryInfo keyInventoryInfo;
    ChestInventoryInfo chestInventoryInfo;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game::economy
