#pragma once

#include <string>

#include <boost/describe.hpp>

#include "game/core/Enums.h"

namespace game::services {

/// A member's name is also the analytics event of its purchase.
BOOST_DEFINE_ENUM_CLASS(ProductType, Carrom_Gems1, Carrom_Gems2, Carrom_Gems3, Carrom_Gems4, Carrom_Gems5, Carrom_Gems6,
                        Carrom_Coins1, Carrom_Coins2, Carrom_Coins3, Carrom_Coins4, Carrom_Coins5, Carrom_Coins6,
                        Remove_Ads, Starter_Pack, Limited_Time, Skill_Shot01, Contextual_Offer2, Contextual_Offer3,
                        Premium_Chest)

/// One product of the store's catalogue.
struct ProductData {
    ProductType productType{};
    core::CurrencyType currencyType{};
    std::string productId;
    /// The coins or gems granted.
    int value = 0;
    /// Shown struck through.
    int oldValue = 0;
    /// The badge's percentage; 0 for no badge.
    int offer = 0;
    /// In US dollars.
    float defaultPrice = 0;
};
BOOST_DESCRIBE_STRUCT(ProductData, (), (productType, currencyType, productId, value, oldValue, offer, defaultPrice))

}  // namespace game::services
