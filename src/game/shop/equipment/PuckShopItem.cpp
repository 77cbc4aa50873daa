/*
 * Implements the puck side of a shop card: its locked and unlocked looks, the price of the missing
 * cards, and the actions that equip, buy or add. Display and price read the set through
 * `PuckAsHeld`, while buying and adding change the entry from `FindOrAddPuck`. After equipping,
 * buying or adding, `StorePucks` writes the inventory out, and then the cards are refreshed
 * directly or through events.
 */
#include "game/shop/equipment/PuckShopItem.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/MainView.h"
#include "game/shop/equipment/EquipmentView.h"
#include "game/shop/unlocks/NewItemUnlockAnimation.h"

namespace game::shop {
namespace {

using core::DataManager;
using core::UIManager;
using economy::InventoryManager;

constexpr int kFreeCards = 8;

// Sorting comes first, so that the data is written in the new order.
void StorePucks() {
    InventoryManager::Instance->SortPuckInfos();
    economy::InventoryDataConverter::Instance->SetInventoryData();
}

}  // namespace

const std::vector<Sprite>& PuckShopItem::Sprites() const {
    return core::AssetManager::Instance->puckShopSprites;
}

void PuckShopItem::ClearNewMark() {
    // A set without an inventory entry has no mark to clear.
    if (const auto puck = InventoryManager::Instance->FindPuck(Id())) puck->isNewCard = false;
}

void PuckShopItem::UpdateShopItem() {
    // This is a local copy for display; changes to the inventory go through `FindPuck` or
    // `FindOrAddPuck`.
    const economy::PuckInventoryInfo puck = InventoryManager::Instance->PuckAsHeld(Id());
    if (puck.IsUnlocked()) {
        progress.Hide();
        return ShowUnlocked(puck.isNewCard, Id() == DataManager::Instance->puckIndex);
    }
    ShowLocked(puck.GetMyPuckInfo().GetChestIds());
    progress.Show(puck.numberOfPuckCards, puck.GetMyPuckInfo().numberOfCardsRequiredToUnlockPuck);
    ShowPrice(std::to_string(GetLockedCardPrice()));
}

void PuckShopItem::SetInfoData(const economy::PuckInfo& info) {
    SetItem(info);
    MakeShowcase();
    progress.Hide();
}

// Charges only for the cards still missing. With 10 required, 4 held and a cost of 5 for the
// rarity, the price is 30.
int PuckShopItem::GetLockedCardPrice() const {
    const economy::PuckInventoryInfo puck = InventoryManager::Instance->PuckAsHeld(Id());
    const int missing = puck.GetMyPuckInfo().numberOfCardsRequiredToUnlockPuck - puck.numberOfPuckCards;
    return DataManager::Instance->serverStoreDeals.puckUnlockCost.at(static_cast<size_t>(rarity)) * missing;
}

void PuckShopItem::OnSelect() {
    // Set before the refresh below, in which `UpdateShopItem` compares each card's id with this
    // index.
    DataManager::Instance->puckIndex = Id();
    // Opponents read the equipped set from the head of the inventory's text.
    StorePucks();
    UIManager::Instance->equipmentView->UpdatePuckShopItems();
}

void PuckShopItem::OnBuyButtonClick() {
    // Taken before cards are added, because the price depends on how many are missing.
    const int price = GetLockedCardPrice();
    if (!HasGems(price, "buy_puck_equipment")) return;
    const auto puck = InventoryManager::Instance->FindOrAddPuck(Id());
    puck->isNewCard = true;
    puck->AddCards(puck->GetMyPuckInfo().numberOfCardsRequiredToUnlockPuck);
    StorePucks();
    PayGems(price, "Unlock", "Puck");

    screens::MainView::SetPanelPrompt(screens::MainView::kEquipmentTab);
    UIManager::Instance->panelNewItemUnlockedAnimation->PlayAnimation(puck->GetMyPuckInfo());
    // The events come after the changes, so that handlers such as
    // `EquipmentView::UpdatePucksPanel` read the new inventory.
    core::EventManager::RaiseOnPucksPanelUpdate();
    core::EventManager::RaiseOnHomePanelUpdate();
}

void PuckShopItem::OnAdd() {
    // Has to be asked before `FindOrAddPuck`, which creates the entry and would hide that this is
    // the first card.
    const bool isFirstCard = !InventoryManager::Instance->FindPuck(Id());
    const auto puck = InventoryManager::Instance->FindOrAddPuck(Id());
    // Keeps a mark that is already set, which a plain assignment would clear on the second call.
    puck->isNewCard |= isFirstCard;
    puck->AddCards(kFreeCards);
    StorePucks();
    UpdateShopItem();
}

// Sets the index through the view's shortcut, without the store and refresh that `OnSelect`
// performs.
void PuckShopItem::OnEquipAnyway() {
    EquipmentView::OnCoinSelect(Id());
}

}  // namespace game::shop
