/*
 * Runs a striker's card through its life: locked, unlocked but short of cards, ready to upgrade,
 * and at the top level. UpdateShopItem draws the state and its price, and OnBuyButtonClick picks
 * the matching purchase. Gems pay for missing cards, coins for the level itself. Held gives a copy
 * to read from, while changes go through the records that InventoryManager finds and are then
 * saved by StoreStrikers.
 */
#include "game/shop/equipment/StrikerShopItem.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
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
using economy::StrikerInventoryInfo;
using economy::StrikerState;

constexpr int kFreeCards = 5;

void StoreStrikers() {
    // Sorting comes first so that the stored data has the new order.
    InventoryManager::Instance->SortStrikerInfos();
    economy::InventoryDataConverter::Instance->SetInventoryData();
}

int CoinPrice(const StrikerInventoryInfo& striker) {
    return striker.GetMyStrikerInfo().GetUpgradePrice(striker.currentLevel);
}

bool CanPayCoins(const StrikerInventoryInfo& striker) {
    return DataManager::Instance->zaridePlayerData.coins >= CoinPrice(striker);
}

}  // namespace

StrikerShopItem::StrikerShopItem(GameObject& object) : ShopItem(object) {
    // OnUpgrade does not redraw the card itself; the new level appears when the upgrade clip
    // raises this event.
    upgradeAnimation.OnEvent("UpgradeTrigger", this, &StrikerShopItem::UpdateShopItem);
}

const std::vector<Sprite>& StrikerShopItem::Sprites() const {
    return core::AssetManager::Instance->strikerSprites;
}

StrikerInventoryInfo StrikerShopItem::Held() const {
    // This is a copy, so writing to it would not change the inventory. It also serves strikers the
    // player does not own yet.
    return InventoryManager::Instance->StrikerAsHeld(Id());
}

void StrikerShopItem::ClearNewMark() {
    // A striker that is not in the inventory has no mark to clear. Nothing is redrawn or stored
    // here.
    if (const auto striker = InventoryManager::Instance->FindStriker(Id())) striker->isNewCard = false;
}

void StrikerShopItem::UpdateShopItem() {
    const StrikerInventoryInfo striker = Held();
    // An owned striker keeps its card even after it has left the shop. Returning at once keeps the
    // rest of the refresh off a destroyed card.
    if (!striker.GetMyStrikerInfo().isInShop && !InventoryManager::Instance->FindStriker(Id()))
        return gameObject.Destroy();

    figures.Show(striker);
    figures.stats.SetActive(striker.IsUnlocked());
    if (!striker.IsUnlocked()) {
        ShowLocked(striker.GetMyStrikerInfo().GetChestIds());
        return ShowPrice(std::to_string(GetLockedCardPrice()));
    }
    // ShowUnlocked hides the buy button, and the branches below bring it back. At the top level
    // neither branch runs, so it stays hidden.
    ShowUnlocked(striker.isNewCard, Id() == DataManager::Instance->strikerIndex);
    // Here cards are still missing, so the price is in gems. In the next state the cards are
    // complete and the price is in coins.
    if (striker.currentStrikerState == StrikerState::UNLOCKED) {
        ShowPrice(std::to_string(GetUpgradablePrice()));
    } else if (striker.currentStrikerState == StrikerState::UPGRADABLE) {
        progress.Hide();
        figures.PreviewUpgrade(striker);
        ShowPrice(fmt::format("{} {}", CoinPrice(striker), core::LocalizationManager::GetTranslation("Coins")),
                  "icons/coin");
        // ShowPrice has just enabled the button, so this has to follow it.
        buyButton.SetInteractable(CanPayCoins(striker));
    }
}

void StrikerShopItem::SetInfoData(const economy::StrikerInfo& info) {
    SetItem(info);
    MakeShowcase();
    figures.Show(Held());
}

int StrikerShopItem::GetLockedCardPrice() const {
    const StrikerInventoryInfo striker = Held();
    const int missing =
        striker.GetMyStrikerUpgradeInfo().numberOfRequiredCardsToUnlockStriker - striker.currentLevelStrikerCards;
    // The table gives the gems per card for each rarity. At 4 gems a card, with 10 cards needed
    // and 3 held, 7 are missing and the price is 28.
    return DataManager::Instance->serverStoreDeals.strikerUnlockCost.at(static_cast<size_t>(rarity)) * missing;
}

int StrikerShopItem::GetUpgradablePrice() const {
    const StrikerInventoryInfo striker = Held();
    return DataManager::Instance->serverStoreDeals.GetUpgradablePrice(
        rarity, striker.GetMyStrikerUpgradeInfo().numberOfRequiredCardsToUpgradeStriker,
        striker.currentLevelStrikerCards);
}

void StrikerShopItem::OnSelect() {
    // The index changes before StoreStrikers, so the sort and the save already work with the new
    // choice.
    DataManager::Instance->strikerIndex = Id();
    // Opponents read the equipped striker from the head of the inventory's text.
    StoreStrikers();
    // All striker cards are refreshed, since the one equipped before has to lose its badge.
    UIManager::Instance->equipmentView->UpdateStrikerShopItems();
}

void StrikerShopItem::OnBuyButtonClick() {
    // The state is read again at the press, so the purchase follows the inventory and not what was
    // last drawn.
    switch (Held().currentStrikerState) {
        case StrikerState::LOCKED: return UnlockStriker();
        case StrikerState::UNLOCKED: return UpgradeStriker();
        case StrikerState::UPGRADABLE: return OnUpgrade();
        case StrikerState::MAX_LEVEL_REACHED: return;
    }
}

void StrikerShopItem::UnlockStriker() {
    // The price depends on how many cards are missing, so it is fixed before any are added.
    const int price = GetLockedCardPrice();
    if (!HasGems(price, "unlock_striker_equipment")) return;
    // A locked striker may have no record yet, so one is created if needed.
    const auto striker = InventoryManager::Instance->FindOrAddStriker(Id());
    striker->isNewCard = true;
    striker->OnAddCards(striker->GetMyStrikerUpgradeInfo().numberOfRequiredCardsToUnlockStriker);
    StoreStrikers();
    PayGems(price, "Unlock", "Striker");

    screens::MainView::SetPanelPrompt(screens::MainView::kEquipmentTab);
    UIManager::Instance->panelNewItemUnlockedAnimation->PlayAnimation(striker->GetMyStrikerInfo());
    core::EventManager::RaiseOnStrikerPanelUpdate();
    core::EventManager::RaiseOnHomePanelUpdate();
    if (economy::DailyDeals* deals = economy::DailyDeals::OfMenu()) deals->SetUnlockedStrikerData(Id());
}

void StrikerShopItem::UpgradeStriker() {
    const int price = GetUpgradablePrice();
    if (!HasGems(price, "upgrade_striker_equipment")) return;
    const auto striker = InventoryManager::Instance->FindStriker(Id());
    const int required = striker->GetMyStrikerUpgradeInfo().numberOfRequiredCardsToUpgradeStriker;
    // Adds just the cards still missing. With 20 required and 12 held that is 8; with 25 held the
    // difference is -5, which the clamp turns into 0. The level is not raised here, as Upgrade is
    // called from OnUpgrade.
    striker->OnAddCards(std::clamp(required - striker->currentLevelStrikerCards, 0, required));
    StoreStrikers();
    PayGems(price, "Upgrade", "Striker");
    ShowLevelUp();
    UpdateShopItem();
}

void StrikerShopItem::OnUpgrade() {
    const auto striker = InventoryManager::Instance->FindStriker(Id());
    // The coins may have changed since the button was last drawn, so they are checked again.
    if (!CanPayCoins(*striker)) return;
    // The price comes from the current level, so it must be read before Upgrade; afterwards it
    // would be that of the following level.
    const int price = CoinPrice(*striker);
    striker->Upgrade();
    StoreStrikers();
    core::UserHandler::Instance->UpdateCoinsAndGemsData(-price, 0, true);
    ShowLevelUp();
}

void StrikerShopItem::ShowLevelUp() {
    // The daily deals may not exist, in which case there is nothing to refresh.
    if (economy::DailyDeals* deals = economy::DailyDeals::OfMenu()) deals->RefreshCards();
    core::SoundManager::PlayUICardAwardSFX();
    upgradeAnimation.Play("upgrade");
}

void StrikerShopItem::OnAdd() {
    // This has to be asked before FindOrAddStriker, after which the striker would be found in any
    // case.
    const bool isFirstCard = !InventoryManager::Instance->FindStriker(Id());
    const auto striker = InventoryManager::Instance->FindOrAddStriker(Id());
    // The |= sets the mark for a first card and keeps one that is already there.
    striker->isNewCard |= isFirstCard;
    striker->OnAddCards(kFreeCards);
    StoreStrikers();
    UpdateShopItem();
}

void StrikerShopItem::OnEquipAnyway() {
    // This goes straight to the tab's handler, so it works on a locked card, whose select button
    // is disabled.
    EquipmentView::OnStrikerSelect(Id());
}

}  // namespace game::shop
