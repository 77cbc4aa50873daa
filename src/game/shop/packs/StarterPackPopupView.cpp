/*
 * Hosts the starter pack's contents in a popup and passes its buy button on to the shop.
 */
#include "game/shop/packs/StarterPackPopupView.h"

#include "game/services/store/IAPManager.h"
#include "game/shop/packs/StarterPackView.h"
#include "game/shop/tab/ShopView.h"

namespace game::shop {

StarterPackPopupView::StarterPackPopupView(GameObject& object) : BaseView(object) {
    Find("starterPack").Add<StarterPackView>([this] { OnBuy(); });
    Button(Find("buttonClose")).OnClick(this, &StarterPackPopupView::OnClose);
}

void StarterPackPopupView::OnBuy() {
    popUpAnimation->HideView();
    // The starter pack, whatever the tile says.
    ShopView::OnItemPurchase(services::IAPManager::kStarterPackIndex);
}

void StarterPackPopupView::OnDisable() {
    // Runs however the popup went away, by buying or by closing, so that the shop sets up its
    // special packs anew.
    if (ShopView* shop = ShopView::OfMenu()) shop->InitSpecialPacks();
}

}  // namespace game::shop
