/*
 * Gathers the local player's card from DataManager and InventoryManager, whose instances must both
 * exist before the call.
 */
#include "game/core/player/PlayerProfile.h"

#include "game/core/data/DataManager.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game::core {

PlayerProfile PlayerProfile::OfLocalPlayer() {
    const DataManager& data = *DataManager::Instance;
    // A striker that is not found is put on the card as level 1.
    const auto striker = economy::InventoryManager::Instance->FindStriker(data.strikerIndex);
    // Fields left out here, such as userId and roomId, keep their defaults. The names must follow
    // the order of declaration.
    return {.playerName = data.playerData.playerName(),
            .imageUrl = data.playerData.imageURL,
            .sprite = data.playerData.spritePicture,
            .strikerIndex = data.strikerIndex,
            .strikerLevel = striker ? striker->currentLevel : 1,
            .puckIndex = data.puckIndex,
            .zaridePlayerData = data.zaridePlayerData.ForOtherPlayers()};
}

}  // namespace game::core
