#pragma once

#include "game/Game.h"
#include "game/economy/catalogue/PucksData.h"
#include "game/economy/catalogue/StrikerData.h"

namespace game::economy {

/// The catalogue of collectibles. It holds nothing about the player.
class StrikerAndPucksManager : public Component {
public:
    static inline Ref<StrikerAndPucksManager> Instance;

    explicit StrikerAndPucksManager(GameObject& object);

    /// Replaces both tables and sorts them by rarity. Keep ids, not pointers to entries, across a login.
    void SetCatalogue(StrikerData strikers, PucksData pucks);

    // TODO(economy): SetStrikerAndPuckChestData and GetRewardableItems, with the chests' reward tables.

    StrikerData strikerData;
    PucksData pucksData;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game::economy
