/*
 * Paints a shop chest's picture, name, discount and price from the chest's type and store product.
 * The widgets are bound once on construction, and the name and buy button are passed in separately
 * from the root that holds the rest.
 */
#include "game/shop/premium/PremiumChestFace.h"

#include "game/core/text/LocalizationManager.h"
#include "game/economy/premium/BaseShopChest.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/tab/StorePrice.h"

namespace game::shop {

PremiumChestFace::PremiumChestFace(const GameObject& root, GameObject& name, GameObject& buyButton)
    : imageChestType(root.Find("imageChestType")),
      textChestType(name),
      textOfferPercentage(root.Find("textOfferPercentage")),
      price(buyButton.Add<StorePrice>()) {}

void PremiumChestFace::Show(const economy::BaseShopChest& chest) const {
    const std::string type = base::EnumName(chest.shopChestType);
    std::string sprite = "chests/" + type;
    // Only the sprite path is lowercased, while the translation term keeps the enum's spelling. A
    // type named GOLD would give "chests/gold" and "GOLD CHEST".
    std::ranges::transform(sprite, sprite.begin(), [](unsigned char c) { return std::tolower(c); });
    imageChestType.SetSprite(sprite);
    textChestType.SetText(core::LocalizationManager::GetTranslation(type + " CHEST"));
    // A chest whose product the store does not list is still painted, with an offer and a default
    // price of zero.
    const services::ProductData* product = services::IAPManager::Instance->GetProductData(chest.iapProductId);
    ShowOfferBadge(textOfferPercentage, product != nullptr ? product->offer : 0);
    price->Show(chest.iapProductId, product != nullptr ? product->defaultPrice : 0.0f);
}

}  // namespace game::shop
