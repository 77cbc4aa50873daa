#include "game/economy/chests/ChestServerData.h"

#include "game/economy/chests/ChestManager.h"

namespace game::economy {

void ChestServerData::SetChestServerData(ChestManager& manager) const {
    for (size_t i = 0; i < chestRewardGenerationData.size(); ++i)
        manager.chests.at(i)->chestRewardGenerationData = chestRewardGenerationData[i];
    // A running window keeps its requirement: the login that would restore it may yet fail.
    if (!manager.IsTimerOn()) manager.numberOfKeyRequiredToOpen = numberOfKeysOnReset;
    manager.keyMultiplier = keyMultiplier;
    manager.numberOfMinutesToReset = numberOfHoursToResetChests;
}

}  // namespace game::economy
