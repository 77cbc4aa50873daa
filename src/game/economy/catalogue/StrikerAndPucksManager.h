#pragma once

#include "game/Game.h"
#include "game/economy/catalogue/PucksData.h"
#include "game/economy/catalogue/RewardableItem.h"
#include "game/economy/catalogue/StrikerData.h"

namespace game::economy {

struct KeyRewardData;
struct StrikerInventoryInfo;

/// The catalogue of collectibles. It holds nothing about the player.
class StrikerAndPucksManager : public Component {
public:
    static inline Ref<StrikerAndPucksManager> Instance;

    explicit StrikerAndPucksManager(GameObject& object);

    /// Replaces both tables and sorts them by rarity. Keep ids, not pointers to entries, across a login.
    void SetCatalogue(StrikerData strikers, PucksData pucks);

    /// Notes on every item which key chests can hold it.
    void SetStrikerAndPuckChestData(const KeyRewardData& tables);

    /// What the player can still use cards of: the strikers, then the puck sets, each in catalogue order.
    std::vector<RewardableItem> GetRewardableItems() const;
    std::vector<int> GetRewardableStrikers() const;
    std::vector<int> GetRewardablePucks() const;
    // For sale, or owned already.
    bool IsStrikerRewardable(int itemId) const;
    bool IsPuckRewardable(int itemId) const;
    /// The cards that an unlocked striker lacks for its highest level.
    int GetMaxCardsForStriker(const StrikerInventoryInfo& striker, RarityType rarity) const;

    /// Writes to the log what the cards that a level lacks cost in gems, and the figures that make the price, for the
    /// three fields below. A tool for whoever sets the prices.
    void GetUpgradablePrice() const;

    StrikerData strikerData;
    PucksData pucksData;
    RarityType rarity = RarityType::STANDARD;
    int requiredCardsToUpgrade = 0;
    int currentNumberOfCards = 0;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game::economy
