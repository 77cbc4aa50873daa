/*
 * Fills the remove-ads tile with the bonus puck set, the offer badge and the price each time it is
 * enabled, and sends a press on the buy button to the shop's purchase path.
 */
#include "game/shop/packs/RemoveAdsView.h"

#include "game/core/AssetManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/tab/ItemFigures.h"
#include "game/shop/tab/ShopView.h"
#include "game/shop/tab/StorePrice.h"

namespace game::shop {

using core::LocalizationManager;
using services::IAPManager;

RemoveAdsView::RemoveAdsView(GameObject& object) : BaseView(object) {
    GameObject& buy = Find("buttonBuyRemoveAds");
    price = buy.Add<StorePrice>();
    Button(buy).OnClick(this, [] { ShopView::OnItemPurchase(IAPManager::kRemoveAdsIndex); });
}

void RemoveAdsView::OnEnable() {
    // In an offline game the tile keeps what it held, and the store is not asked.
    if (!core::GameManager::Instance->isOfflineGame) SetData();
}

void RemoveAdsView::OnDisable() {
    // The price component sits on the buy button and is switched off along with the tile.
    price->SetEnabled(false);
}

void RemoveAdsView::SetData() {
    const IAPManager& store = *IAPManager::Instance;
    const int puckId = store.noAdsPack.puckId;
    rewardImage.SetSprite(core::AssetManager::At(core::AssetManager::Instance->puckShopSprites, puckId));
    // A puck set that the catalogue lacks leaves the name and class as they were; the badge and
    // price are still filled in.
    if (const economy::PuckInfo* puck = economy::StrikerAndPucksManager::Instance->pucksData.FindPuck(puckId)) {
        rewardNameText.SetText(LocalizationManager::GetTranslation(puck->name));
        rewardRarityText.SetText(LocalizationManager::GetTranslation(PuckClassTerm(*puck)));
    }
    // The list may be shorter than this index, and then the badge and price stay untouched.
    if (IAPManager::kRemoveAdsIndex < std::ssize(store.products)) {
        const services::ProductData& product = store.products[IAPManager::kRemoveAdsIndex];
        ShowOfferBadge(textOffer, product.offer);
        price->Show(product);
    }
}

}  // namespace game::shop
