#pragma once

#include "game/core/Enums.h"
#include "game/economy/catalogue/BaseItemInfo.h"

namespace game::economy {

/// A striker or puck set of which the player can still use cards.
struct RewardableItem {
    RarityType rarityType = RarityType::STANDARD;
    core::RewardType rewardType = core::RewardType::STRIKER_CARDS;
    int rewardId = 0;
    bool isLocked = true;
    /// What an unlocked striker lacks for its highest level; otherwise 0.
    int remainingCardsForMax = 0;
};

}  // namespace game::economy
