#pragma once

#include <boost/describe.hpp>

#include "game/core/Enums.h"

namespace game::services {

/// The values that the configuration gives one product of the catalogue.
struct ZarideIAPData {
    int value = 0;
    int oldValue = 0;
    int offer = 0;
};
BOOST_DESCRIBE_STRUCT(ZarideIAPData, (), (value, oldValue, offer))

/// A pack that is offered only to a player who is short of its currency.
struct ContextualIAPData {
    core::CurrencyType currencyType = core::CurrencyType::GEMS;
    int value = 0;
    int oldValue = 0;
    int offer = 0;
};
BOOST_DESCRIBE_STRUCT(ContextualIAPData, (), (currencyType, value, oldValue, offer))

struct StarterPack {
    static constexpr int kNoStriker = -1;

    int strikerId = kNoStriker;
    int coins = 0;
    int gems = 0;
    /// The badge's percentage.
    int offer = 0;
    bool isVisible = false;
    /// In US dollars.
    float defaultPrice = 0;
};
BOOST_DESCRIBE_STRUCT(StarterPack, (), (strikerId, coins, gems, offer, isVisible, defaultPrice))

struct NoAdsPack {
    /// The puck set that comes with it.
    int puckId = 0;
};
BOOST_DESCRIBE_STRUCT(NoAdsPack, (), (puckId))

}  // namespace game::services
