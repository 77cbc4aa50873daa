#include "game/shop/tab/StorePrice.h"

#include <cctype>

#include "game/services/store/ProductData.h"
#include "game/services/store/Purchaser.h"

namespace game::shop {

void StorePrice::Show(const services::ProductData& product) {
    Show(product.productId, product.defaultPrice);
}

void StorePrice::Show(std::string id, float defaultPrice) {
    productId = std::move(id);
    text.SetText(fmt::format("$ {}", defaultPrice));
    // The store's price comes in a later frame, once the store is ready.
    SetEnabled(true);
}

std::string StorePrice::Spaced(std::string_view localizedPrice) {
    // The sign is what stands before the amount and is neither a digit nor a blank: "$", "₹" (several bytes), "US$".
    std::size_t sign = 0;
    while (sign < localizedPrice.size() && !std::isdigit(static_cast<unsigned char>(localizedPrice[sign])) &&
           localizedPrice[sign] != ' ')
        ++sign;
    // An amount first ("12,99 €") or a sign already spaced keeps its own form.
    if (sign == 0 || (sign < localizedPrice.size() && localizedPrice[sign] == ' ')) return std::string(localizedPrice);
    return fmt::format("{} {}", localizedPrice.substr(0, sign), localizedPrice.substr(sign));
}

void StorePrice::Update() {
    if (!services::Purchaser::IsInitialized()) return;
    SetEnabled(false);
    const engine::Store::Product* product = services::Purchaser::FindProduct(productId);
    if (product == nullptr || product->localizedPriceString.empty()) return;
    text.SetText(Spaced(product->localizedPriceString));
}

void ShowOfferBadge(const Text& badge, int offer) {
    badge.SetActive(offer > 0);
    badge.SetText(fmt::format("{}%", offer));
}

}  // namespace game::shop
