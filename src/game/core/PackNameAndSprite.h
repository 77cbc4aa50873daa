#pragma once

#include "game/Game.h"
#include "game/services/store/ProductData.h"

namespace game::core {

/// How the offer popup shows the product of this type and currency.
struct PackNameAndSprite {
    /// A term.
    std::string packName;
    Sprite sprite;
    services::ProductType productType{};
    CurrencyType currencyType{};
};
BOOST_DESCRIBE_STRUCT(PackNameAndSprite, (), (packName, sprite, productType, currencyType))

}  // namespace game::core
