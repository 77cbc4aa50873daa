/*
 * Sells one store pack chosen to fit an amount the player needs, and reports to analytics what
 * came of the offer. Opening with an amount stores the pack's catalogue position and the asking
 * place, and painting, buying and reporting all work from those two fields. While the popup is
 * enabled, freshly fetched store data repaints the same position.
 */
#include "game/shop/offers/ContextualOfferPopUp.h"

#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::shop {

using services::IAPManager;

ContextualOfferPopUp::ContextualOfferPopUp(GameObject& object) : BaseView(object) {
    Button(Find("buttonBuyContextualOffer")).OnClick(this, &ContextualOfferPopUp::OnItemPurchase);
    Button(Find("buttonClose")).OnClick(this, &ContextualOfferPopUp::OnClose);
}

void ContextualOfferPopUp::ShowView(int requiredCurrency, std::string_view place, core::CurrencyType currencyType) {
    BaseView::ShowView();
    const IAPManager& store = *IAPManager::Instance;
    productIndex = store.GetIndex(store.GetAppropriateContextualOffer(requiredCurrency, currencyType));
    SetData();
    eventPlace = place;
    // Reported last, because FireEvent reads the position and the place stored just above.
    FireEvent("show");
}

void ContextualOfferPopUp::OnEnable() {
    // The configuration's amounts may arrive while the offer is up.
    core::EventManager::onIapDataFetchedFromVavaduzozudud.Add(this, &ContextualOfferPopUp::SetData);
}

void ContextualOfferPopUp::OnDisable() {
    core::EventManager::onIapDataFetchedFromVavaduzozudud.RemoveAll(this);
}

void ContextualOfferPopUp::SetData() {
    const std::vector<services::ProductData>& products = IAPManager::Instance->products;
    // The position is checked against the current list at each paint. When none fits, the face
    // keeps what it showed before.
    if (!productIndex || *productIndex < 0 || *productIndex >= std::ssize(products)) return;
    face.Show(products[static_cast<std::size_t>(*productIndex)]);
}

void ContextualOfferPopUp::OnItemPurchase() {
    core::SoundManager::PlayButtonSFX();
    if (!productIndex) return;
    // Raised before the store is called, so that a result arriving during the call already finds
    // it set.
    isLogEvent = true;
    IAPManager::Instance->OnItemPurchase(*productIndex);
    popUpAnimation->HideView();
}

void ContextualOfferPopUp::OnClose() {
    core::SoundManager::PlayButtonSFX();
    popUpAnimation->HideView();
    FireEvent("close");
}

void ContextualOfferPopUp::FireEvent(std::string_view result) const {
    const std::vector<services::ProductData>& products = IAPManager::Instance->products;
    // With no place or no valid pack there is nothing to name the event by, so nothing is logged.
    if (eventPlace.empty() || !productIndex || *productIndex < 0 || *productIndex >= std::ssize(products)) return;
    const services::ProductData& pack = products[static_cast<std::size_t>(*productIndex)];
    std::string currency = base::EnumName(pack.currencyType);
    // The lambda takes an unsigned char because tolower is undefined for negative values.
    std::ranges::transform(currency, currency.begin(), [](unsigned char c) { return std::tolower(c); });
    // The dashboards know the event by this spelling.
    services::FlurryManager::LogEvent(fmt::format("Contexual_offer_{}_{}", pack.value, currency),
                                      {{"Place", eventPlace}, {"Result", std::string(result)}});
}

}  // namespace game::shop
