#pragma once

#include "game/Game.h"

namespace game::economy {
struct BaseShopChest;
}

namespace game::shop {

class StorePrice;

/// The picture, name and price of a shop chest.
class PremiumChestFace {
public:
    PremiumChestFace(const GameObject& root, GameObject& name, GameObject& buyButton);

    void Show(const economy::BaseShopChest& chest) const;

private:
    Image imageChestType;
    Text textChestType;
    Text textOfferPercentage;
    Ref<StorePrice> price;
};

}  // namespace game::shop
