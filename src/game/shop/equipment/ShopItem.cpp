/*
 * Holds what the cards of the equipment tab share: it binds the buttons to virtual hooks, writes
 * an item's name, picture and rarity, and switches between the locked, unlocked and showcase
 * looks. A refresh calls ShowLocked or ShowUnlocked first and ShowPrice afterwards, because
 * ShowUnlocked hides the buy button that ShowPrice brings back. A gem purchase goes through
 * HasGems before PayGems.
 */
#include "game/shop/equipment/ShopItem.h"

#include "game/core/AssetManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/shop/equipment/EquipmentView.h"
#include "game/shop/offers/ContextualOfferPopUp.h"

namespace game::shop {
namespace {

using core::LocalizationManager;

/// A term such as "Find it in BRONZE,SILVER & GOLD Chests".
std::string AvailabilityTerm(const std::vector<int>& chestIds) {
    // ShowLocked looks the finished sentence up as a translation key, so its exact wording and
    // spacing matter, down to the comma without a space.
    std::string term = "Find it in ";
    for (size_t i = 0; i < chestIds.size(); ++i) {
        // With two ids, i = 1 is already the last, so they are joined by " & " and no comma
        // appears.
        if (i > 0) term += i + 1 == chestIds.size() ? " & " : ",";
        term += base::EnumName(static_cast<core::ChestType>(chestIds[i]));
    }
    return term + (chestIds.size() > 1 ? " Chests" : " Chest");
}

}  // namespace

ShopItem::ShopItem(GameObject& object) : Component(object) {
    // Both hooks are virtual, so a click reaches the subclass's override even though the binding
    // is made in the base constructor.
    selectButton.OnClick(this, &ShopItem::OnSelect);
    buyButton.OnClick(this, &ShopItem::OnBuyButtonClick);
}

void ShopItem::Init(const economy::BaseItemInfo& info) {
    // The id and rarity must be in place before the refresh, which looks everything else up by
    // them.
    SetItem(info);
    UpdateShopItem();
    if (!core::Utility::IsDeveloperMode()) return;
    const GameObject& cheats = gameObject.Load("shop/CardCheats");
    Button(cheats.Find("buttonAddCards")).OnClick(this, &ShopItem::OnAdd);
    Button(cheats.Find("buttonEquipAnyway")).OnClick(this, &ShopItem::OnEquipAnyway);
}

void ShopItem::SetItem(const economy::BaseItemInfo& info) {
    itemId = info.itemId;
    rarity = info.rarityType;
    face.Set("rarity", static_cast<int>(rarity));
    itemName.SetText(LocalizationManager::GetTranslation(info.name));
    itemImage.SetSprite(core::AssetManager::At(Sprites(), itemId));
}

void ShopItem::MakeShowcase() {
    // ShowUnlocked makes the select button pressable, so it has to run before that button is
    // turned off.
    ShowUnlocked(false, false);
    selectButton.SetInteractable(false);
    Widget(gameObject).Set("showcase", true);
}

void ShopItem::ShowLocked(const std::vector<int>& chestIds) {
    face.Set("locked", true);
    SetBadge(Badge::None);
    selectButton.SetInteractable(false);
    availibityText.SetActive(true);
    availibityText.SetText(LocalizationManager::GetTranslation(AvailabilityTerm(chestIds)));
}

void ShopItem::ShowUnlocked(bool isNew, bool isEquipped) {
    face.Set("locked", false);
    // Being equipped outranks being new: a card that is both shows Using.
    SetBadge(isEquipped ? Badge::Using : isNew ? Badge::New : Badge::None);
    selectButton.SetInteractable(true);
    availibityText.SetActive(false);
    buyButton.SetActive(false);
}

void ShopItem::SetBadge(Badge badge) const {
    Widget(gameObject).Set("badge", static_cast<int>(badge));
}

void ShopItem::ShowPrice(std::string_view price, std::string_view icon) {
    buyButton.SetActive(true);
    // An earlier refresh may have left the button disabled, so a caller that wants it disabled
    // must do so after this call.
    buyButton.SetInteractable(true);
    buyButton.Set("text", price);
    buyButton.Set("icon", icon);
}

bool ShopItem::HasGems(int price, std::string_view place) {
    if (core::DataManager::Instance->zaridePlayerData.gems >= price) return true;
    core::CommonUIManager::Instance->contextualOfferPopUp->ShowView(price, place, core::CurrencyType::GEMS);
    return false;
}

void ShopItem::PayGems(int price, std::string_view cardState, std::string_view cardType) const {
    // The balance is not checked here; the negative amount is a charge, and the coins stay as they
    // are.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, -price, true);
    EquipmentView::FireEvent_CardPurchase(cardState, cardType, base::EnumName(rarity));
}

}  // namespace game::shop
