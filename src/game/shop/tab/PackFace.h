#pragma once

#include "game/Game.h"

namespace game::services {
struct ProductData;
}

namespace game::shop {

class StorePrice;

/// The name, picture, amounts and price of a coin or gem pack.
class PackFace {
public:
    PackFace(const GameObject& root, GameObject& buyButton);

    void Show(const services::ProductData& product) const;

private:
    Text textPackName;
    Image imageCurrency;
    Image imageCurrencyIcon;
    Text textCurrentValue;
    Text textOldValue;
    Text textOffer;
    Ref<StorePrice> price;
};

}  // namespace game::shop
