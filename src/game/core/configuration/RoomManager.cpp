/*
 * Holds the tiers of online play and grants the key for a win. The list starts from the built-in
 * records and is replaced as a whole when a server configuration is applied. A win looks the tier
 * up by id, draws a key from it, stores the key and then notifies the chest listeners.
 */
#include "game/core/configuration/RoomManager.h"

#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/match/GameOverView.h"

namespace game::core {

RoomManager::RoomManager(GameObject& object) : Component(object) {
    SetRooms(BuiltInRecord<std::vector<RoomModel>>("roomData"));
}

void RoomManager::SetRooms(const std::vector<RoomModel>& roomData) {
    rooms.clear();
    for (const RoomModel& room : roomData) rooms.push_back(std::make_shared<const RoomModel>(room));
}

std::shared_ptr<const RoomModel> RoomManager::FindRoom(int roomId) const {
    // The id is used as an index, so the records must arrive in id order, starting from 0.
    return roomId >= 0 && roomId < std::ssize(rooms) ? rooms[roomId] : nullptr;
}

void RoomManager::OnOnlineGameWin() {
    const auto& selected = GameManager::Instance->currentSelectedRoom;
    const auto room = selected ? FindRoom(selected->roomId) : nullptr;
    if (!room) return;
    // Drawn once and reused, because each GetKey call draws anew and the chest, the inventory and
    // the game-over screen must agree on the type.
    const economy::Key key = room->GetKey();
    economy::ChestManager::Instance->GetChest(key.keyType).isChestUpdated = true;
    economy::InventoryManager::Instance->AddKey(key);
    if (GameplayUIManager::Instance) GameplayUIManager::Instance->gameOverView->SetKeyType(key.keyType);
    economy::InventoryDataConverter::Instance->SetInventoryData();
    // Raised last, so that listeners find the key already added.
    economy::Chest::RaiseOnChestUpdate();
}

}  // namespace game::core
