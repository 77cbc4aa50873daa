/*
 * Fills the widgets of one pack from its product data. The product type decides the pack's size,
 * and the currency type decides between gem and coin wording and art. Both name and picture are
 * chosen by that size, so they stay in step. The price goes to a StorePrice that the constructor
 * adds to the buy button.
 */
#include "game/shop/tab/PackFace.h"

#include "game/core/text/LocalizationManager.h"
#include "game/services/store/ProductData.h"
#include "game/shop/tab/StorePrice.h"

namespace game::shop {
namespace {

using services::ProductType;

/// The shop's six packs of a currency grow from a pouch to a hoard; the offers that a shortfall brings look like the
/// middle ones.
int SizeOf(ProductType type) {
    // The subtraction relies on the enumerators of a currency being consecutive, and on the gem
    // packs standing before the coin packs: Carrom_Gems3 gives 2, the "Bag of Gems". Types after
    // Carrom_Coins6 get a fixed size.
    const int index = static_cast<int>(type);
    if (type <= ProductType::Carrom_Gems6) return index - static_cast<int>(ProductType::Carrom_Gems1);
    if (type <= ProductType::Carrom_Coins6) return index - static_cast<int>(ProductType::Carrom_Coins1);
    return type == ProductType::Contextual_Offer2 ? 2 : 3;
}

constexpr std::array<std::string_view, 6> kGemPackNames{"Pinch of Gems", "Pouch of Gems", "Bag of Gems",
                                                        "Box of Gems",   "Chest of Gems", "Hoard of Gems"};
constexpr std::array<std::string_view, 6> kCoinPackNames{"Pinch of Coins", "Pouch of Coins", "Bag of Coins",
                                                         "Box of Coins",   "Chest of Coins", "Hoard of Coins"};

}  // namespace

PackFace::PackFace(const GameObject& root, GameObject& buyButton)
    : textPackName(root.Find("textPackName")),
      imageCurrency(root.Find("imageCurrency")),
      imageCurrencyIcon(root.Find("imageCurrencyIcon")),
      textCurrentValue(root.Find("textCurrentValue")),
      textOldValue(root.Find("textOldValue")),
      textOffer(root.Find("textOffer")),
      price(buyButton.Add<StorePrice>()) {}

void PackFace::Show(const services::ProductData& product) const {
    const bool isGems = product.currencyType == core::CurrencyType::GEMS;
    const auto size = static_cast<std::size_t>(SizeOf(product.productType));
    // A size outside 0 to 5 makes at() throw instead of reading past the names.
    textPackName.SetText(
        core::LocalizationManager::GetTranslation(isGems ? kGemPackNames.at(size) : kCoinPackNames.at(size)));
    imageCurrency.SetSprite(fmt::format("shop/{}-{}", isGems ? "gems" : "coins", size));
    imageCurrencyIcon.SetSprite(isGems ? "icons/gem" : "icons/coin");
    textCurrentValue.SetNumber(product.value);
    textOldValue.SetNumber(product.oldValue);
    // The old amount shows only where it differs from the current one: 100 beside 120 is shown,
    // while 120 beside 120, or 0, is hidden.
    textOldValue.SetActive(product.oldValue > 0 && product.oldValue != product.value);
    ShowOfferBadge(textOffer, product.offer);
    price->Show(product);
}

}  // namespace game::shop
