/*
 * Runs one chest's tile in the shop: one button buys the chest at once, the other shows its
 * contents in the shared pop-up. The tile keeps just the chest's type and looks the chest up in
 * the manager at each use, so the purchase, the pop-up and the face go by what the manager holds
 * at that moment.
 */
#include "game/shop/premium/PremiumChestUIButton.h"

#include "game/core/SoundManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/premium/PremiumChestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/premium/PremiumChestInfoPopUp.h"

namespace game::shop {

PremiumChestUIButton::PremiumChestUIButton(GameObject& object, economy::ShopChestType type)
    : Component(object), myShopChestType(type) {
    Button(Find("buttonBuyChest")).OnClick(this, &PremiumChestUIButton::OnButtonClick);
    Button(Find("buttonChestInfo")).OnClick(this, &PremiumChestUIButton::OnInfoButtonClick);
}

const economy::BaseShopChest& PremiumChestUIButton::Chest() const {
    return economy::PremiumChestManager::Instance->GetChest(myShopChestType);
}

void PremiumChestUIButton::OnButtonClick() const {
    core::SoundManager::PlayButtonSFX();
    services::IAPManager::Instance->OnItemPurchase(Chest().iapProductId);
}

void PremiumChestUIButton::OnInfoButtonClick() const {
    core::SoundManager::PlayButtonSFX();
    core::UIManager::Instance->premiumChestInfoPopUp->ShowChestInfoPopUp(Chest());
}

}  // namespace game::shop
