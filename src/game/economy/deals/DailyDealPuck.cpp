/*
 * Sells a whole puck set in one purchase. OnPurchase takes the gems, unlocks the puck, stores the
 * inventory and only then raises the events that make the panels redraw. DailyDeals answers the
 * puck event by replacing the deal, which can remove this very card.
 */
#include "game/economy/deals/DailyDealPuck.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/MainView.h"
#include "game/shop/unlocks/NewItemUnlockAnimation.h"

namespace game::economy {

void DailyDealPuck::ShowItem() const {
    imageItem.SetSprite(core::AssetManager::At(core::AssetManager::Instance->puckShopSprites, deal.itemId));
    textCurrentLevel.SetActive(false);
    textCardsLeftOrNewCard.SetText(core::LocalizationManager::GetTranslation("NEW PUCK"));
}

void DailyDealPuck::OnPurchase() {
    if (!TakeGems(deal.Price(), "daily_deal_puck")) return;
    InventoryManager& owned = *InventoryManager::Instance;
    const auto puck = owned.FindOrAddPuck(deal.itemId);
    // Adds the full unlocking requirement at once, so a single purchase is enough.
    puck->AddCards(puck->GetMyPuckInfo().numberOfCardsRequiredToUnlockPuck);
    if (const core::UIManager* menu = core::UIManager::Instance; menu && menu->panelNewItemUnlockedAnimation)
        menu->panelNewItemUnlockedAnimation->PlayAnimation(puck->GetMyPuckInfo());
    InventoryDataConverter::Instance->SetInventoryData();
    screens::MainView::SetPanelPrompt(screens::MainView::kEquipmentTab);
    owned.SortPuckInfos();
    puck->isNewCard = true;
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, 0, true);
    // Logged before the events, while the deal is still this card's and the popup's state still
    // tells where it was bought.
    DailyDeals::LogPurchaseEvent("Puck", deal.Item().rarityType);
    // The panel sees the set unlocked and puts another deal in its place.
    const Ref<BaseDailyDeal> self(this);
    core::EventManager::RaiseOnPucksPanelUpdate();
    core::EventManager::RaiseOnHomePanelUpdate();
    // The panel removes only cards from its own list; a card that is still alive here takes itself
    // away.
    if (self) Remove();
}

}  // namespace game::economy
