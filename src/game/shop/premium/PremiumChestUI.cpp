/*
 * Builds the row with one button for each of three chest types, in the order listed, and hides it
 * if the chests are off when it is enabled.
 */
#include "game/shop/premium/PremiumChestUI.h"

#include "game/economy/premium/PremiumChestManager.h"
#include "game/shop/premium/PremiumChestUIButton.h"

namespace game::shop {

PremiumChestUI::PremiumChestUI(GameObject& object) : BaseView(object) {
    GameObject& row = Find("premiumChests");
    for (const economy::ShopChestType type :
         {economy::ShopChestType::PRO, economy::ShopChestType::MASTER, economy::ShopChestType::SUPREME})
        row.Spawn<PremiumChestUIButton>(type);
}

void PremiumChestUI::OnEnable() {
    if (!economy::PremiumChestManager::Instance->isOn) HideView();
}

}  // namespace game::shop
