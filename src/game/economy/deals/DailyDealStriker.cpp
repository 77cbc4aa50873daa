/*
 * Sells a striker, and afterwards single cards for it, from the same deal card. OnPurchase chooses
 * by whether the striker is unlocked. Both ways take the gems first, give the cards, report the
 * deal to the panel and finish in OnPurchaseComplete, which stores the inventory, raises the
 * events and redraws.
 */
#include "game/economy/deals/DailyDealStriker.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/MainView.h"
#include "game/shop/unlocks/NewCardAddAnimation.h"
#include "game/shop/unlocks/NewItemUnlockAnimation.h"

namespace game::economy {

void DailyDealStriker::ShowItem() const {
    imageItem.SetSprite(core::AssetManager::At(core::AssetManager::Instance->strikerSprites, deal.itemId));
    const bool isUnlocked = deal.IsItemUnlocked();
    textCurrentLevel.SetActive(isUnlocked);
    if (!isUnlocked) return textCardsLeftOrNewCard.SetText(core::LocalizationManager::GetTranslation("NEW STRIKER"));
    // A level exists only for an owned striker, so the locked case has to return before this.
    textCurrentLevel.SetNumber(InventoryManager::Instance->FindStriker(deal.itemId)->currentLevel);
    textCardsLeftOrNewCard.SetText(
        core::LocalizationManager::GetTranslation("Cards Left : {AMT}", "{AMT}", std::to_string(deal.CardsLeft())));
}

void DailyDealStriker::OnPurchase() {
    deal.IsItemUnlocked() ? BuyCard() : BuyStriker();
}

void DailyDealStriker::BuyCard() {
    // Checked before TakeGems, so a used-up deal costs nothing.
    if (deal.CardsLeft() <= 0) return core::ShowMessage("Cards Completed", "You can not purchase this card anymore");
    // Read before the purchase count rises, so the event logs the price that was paid.
    const int price = deal.Price();
    if (!TakeGems(price, "daily_deal_striker_card")) return;
    if (const core::UIManager* menu = core::UIManager::Instance; menu && menu->panelNewCardAddAnimation)
        menu->panelNewCardAddAnimation->PlayAnimation(imageItem.GetSprite(), imageItem->Position());
    ++deal.totalPurchasedCard;
    InventoryManager::Instance->FindStriker(deal.itemId)->OnAddCards(1);
    // Must precede OnPurchaseComplete: its striker event makes the panel copy its stored deals
    // over its cards, and an unreported purchase would be undone on this card.
    panel->PurchaseStrikerCard(deal, false);
    DailyDeals::LogUpgradeEvent(deal.Item().rarityType, price);
    OnPurchaseComplete();
}

void DailyDealStriker::BuyStriker() {
    if (!TakeGems(deal.Price(), "daily_deal_striker_new")) return;
    const auto striker = InventoryManager::Instance->FindOrAddStriker(deal.itemId);
    // Gives as many cards as the unlocking asks for, so the striker is usable after one purchase.
    striker->OnAddCards(striker->GetMyStrikerUpgradeInfo().numberOfRequiredCardsToUnlockStriker);
    if (const core::UIManager* menu = core::UIManager::Instance; menu && menu->panelNewItemUnlockedAnimation)
        menu->panelNewItemUnlockedAnimation->PlayAnimation(striker->GetMyStrikerInfo());
    // From now on the deal sells single cards, up to the usual limit. The panel sets the same
    // limit on its stored deal.
    deal.maxPurchaseCard = Deal::kUsualLimit;
    panel->PurchaseStrikerCard(deal, true);
    screens::MainView::SetPanelPrompt(screens::MainView::kEquipmentTab);
    striker->isNewCard = true;
    OnPurchaseComplete();
    DailyDeals::LogPurchaseEvent("Striker", deal.Item().rarityType);
}

void DailyDealStriker::OnPurchaseComplete() {
    InventoryDataConverter::Instance->SetInventoryData();
    InventoryManager::Instance->SortStrikerInfos();
    core::EventManager::RaiseOnHomePanelUpdate();
    core::EventManager::RaiseOnStrikerPanelUpdate();
    // The gems were taken before the cards were given; this only saves.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, 0, true);
    // The panel's refresh covers only its own cards, while this also redraws one shown in the
    // popup.
    RefreshData();
}

}  // namespace game::economy
