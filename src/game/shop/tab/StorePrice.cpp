#include "game/shop/tab/StorePrice.h"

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
    if (localizedPrice.empty()) return {};
    // The sign may take several bytes, such as the rupee's.
    std::size_t sign = 1;
    while (sign < localizedPrice.size() && (static_cast<unsigned char>(localizedPrice[sign]) & 0xC0) == 0x80) ++sign;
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
