/*
 * Fills in what the starter pack holds and costs whenever it is enabled, and hides the shop's tile
 * if the pack cannot be offered. The checks run in order: offline play changes nothing, an
 * invisible pack or unknown striker hides the tile, and only then is the price shown. What a press
 * on the buy button does is decided by the owner, through the action it passes in.
 */
#include "game/shop/packs/StarterPackView.h"

#include "game/core/AssetManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/tab/ItemFigures.h"
#include "game/shop/tab/ShopView.h"
#include "game/shop/tab/StorePrice.h"

namespace game::shop {
namespace {

using services::IAPManager;

// Goes through the shop, so without one it does nothing. It acts on the shop's tile even when the
// popup's copy calls it.
void HideTheTile() {
    if (ShopView* shop = ShopView::OfMenu()) shop->HideStarterPack();
}

// An amount of zero or less leaves the text as it stands; 500 gives "x 500".
void ShowAmount(const Text& text, int amount) {
    if (amount > 0) text.SetText(fmt::format("x {}", amount));
}

}  // namespace

StarterPackView::StarterPackView(GameObject& object, Action onBuy) : Component(object) {
    GameObject& buy = Find("buttonBuyStarterPack");
    price = buy.Add<StorePrice>();
    Button(buy).OnClick(this, std::move(onBuy));
}

void StarterPackView::OnEnable() {
    if (core::GameManager::Instance->isOfflineGame) return;
    const IAPManager& store = *IAPManager::Instance;
    const services::StarterPack& pack = store.starterPack;
    if (!pack.isVisible) return HideTheTile();
    ShowOfferBadge(textOffer, pack.offer);
    ShowAmount(textCoins, pack.coins);
    ShowAmount(textGems, pack.gems);
    // A pack without a striker is valid and only loses its striker area. A striker that is named
    // but not in the catalogue hides the whole tile instead.
    strikerParent.SetActive(pack.strikerId != services::StarterPack::kNoStriker);
    if (pack.strikerId != services::StarterPack::kNoStriker && !ShowStriker(pack.strikerId)) return HideTheTile();
    const auto& products = store.products;
    // Guards against a product list that is still too short to hold the pack.
    const std::string productId = IAPManager::kStarterPackIndex < std::ssize(products)
                                      ? products[IAPManager::kStarterPackIndex].productId
                                      : std::string();
    // The pack's own price until the store has one.
    price->Show(productId, pack.defaultPrice);
}

// The lookup comes first, so a failure leaves the striker area unpainted.
bool StarterPackView::ShowStriker(int strikerId) const {
    const economy::StrikerInfo* striker = economy::StrikerAndPucksManager::Instance->strikerData.FindStriker(strikerId);
    if (striker == nullptr) return false;
    textStrikerName.SetText(core::LocalizationManager::GetTranslation(striker->name));
    imageStriker.SetSprite(core::AssetManager::At(core::AssetManager::Instance->strikerSprites, strikerId));
    ShowInitialStats(*strikerParent, *striker);
    return true;
}

}  // namespace game::shop
