/*
 * Shows the product at a fixed index of the store's list and sends a click on its buy button to
 * ShopView. The data is read again at each enabling and whenever the fetch event fires.
 */
#include "game/shop/tab/PurchaseItemView.h"

#include "game/core/EventManager.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/tab/ShopView.h"

namespace game::shop {

PurchaseItemView::PurchaseItemView(GameObject& object, int productIndex)
    : Component(object), productIndex(productIndex) {
    // Only this is captured, so the member has to be named explicitly: the constructor's parameter
    // of the same name hides it.
    Button(Find("buttonBuyPack")).OnClick(this, [this] { ShopView::OnItemPurchase(this->productIndex); });
}

void PurchaseItemView::OnEnable() {
    SetData();
    // The configuration's amounts may come after the tile has shown.
    core::EventManager::onIapDataFetchedFromVavaduzozudud.Add(this, &PurchaseItemView::SetData);
}

void PurchaseItemView::OnDisable() {
    core::EventManager::onIapDataFetchedFromVavaduzozudud.RemoveAll(this);
}

void PurchaseItemView::SetData() {
    const std::vector<services::ProductData>& products = services::IAPManager::Instance->products;
    // The sign is tested before the cast, which would turn -1 into a huge index. Without a product
    // the tile keeps what it showed.
    if (productIndex < 0 || static_cast<std::size_t>(productIndex) >= products.size()) return;
    face.Show(products[static_cast<std::size_t>(productIndex)]);
}

}  // namespace game::shop
