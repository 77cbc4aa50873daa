/*
 * Adds keys and resets the stored inventory from a developer's panel. An added key goes into the
 * live inventory first, is then passed to the converter, and at last the chests recount. The reset
 * works on the stored data instead and leaves the live inventory untouched.
 */
#include "game/economy/chests/ChestCheatPanel.h"

#include <charconv>

#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game::economy {

ChestCheatPanel::ChestCheatPanel(GameObject& object) : Component(object) {
    int keyType = 0;
    // Buttons get key types from 0 upwards in the order found, so the layout must follow the order
    // of `KeyType`, as must the input fields.
    for (const Button& button : object.FindAll<Button>("buttonAddKey"))
        button.OnClick(this, [this, type = static_cast<core::KeyType>(keyType++)] { OnAddKey(type); });
    Button(Find("buttonResetInventory")).OnClick(this, &ChestCheatPanel::ResetInventoryData);
    Button(Find("buttonClose")).OnClick(this, &ChestCheatPanel::Close);
}

void ChestCheatPanel::OnAddKey(core::KeyType keyType) {
    const std::string typed = inputFields.at(static_cast<size_t>(keyType)).GetText();
    int typedRoom = 0;
    // Text that does not start with a number leaves the room at 0. The typed room counts only when
    // the draw gives none.
    std::from_chars(typed.data(), typed.data() + typed.size(), typedRoom);
    const int room = ChestManager::Instance->keyRewardData.DrawRoom(keyType).value_or(typedRoom);
    InventoryManager::Instance->AddKey({keyType, room});
    InventoryDataConverter::Instance->SetInventoryData();
    Chest::RaiseOnChestUpdate();
}

void ChestCheatPanel::ResetInventoryData() {
    core::DataManager& data = *core::DataManager::Instance;
    data.zaridePlayerData.inventoryData = data.initialData.initilInventoryData;
    data.InventoryString = data.initialData.initilInventoryData;
    core::UserHandler::Instance->SaveZarideData();
}

}  // namespace game::economy
