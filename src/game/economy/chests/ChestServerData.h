/*
 * Carries the settings of the key chests and copies them into a ChestManager.
 */
#pragma once

#include "game/economy/chests/ChestRewardGenerationData.h"

namespace game::economy {

class ChestManager;

struct ChestServerData {
    // Recipe i goes to chest i; more recipes than chests make at() throw.
    void SetChestServerData(ChestManager& manager) const;

    /// By chest type.
    std::vector<ChestRewardGenerationData> chestRewardGenerationData;
    int numberOfKeysOnReset = 0;
    int keyMultiplier = 0;
    /// In minutes, whatever its name says.
    int numberOfHoursToResetChests = 0;
};
BOOST_DESCRIBE_STRUCT(ChestServerData, (),
                      (chestRewardGenerationData, numberOfKeysOnReset, keyMultiplier, numberOfHoursToResetChests))

}  // namespace game::economy
