#pragma once

#include "game/Game.h"
#include "game/economy/catalogue/ServerStoreDeals.h"

namespace game::economy {

/// When the daily deals renew, and what their cards cost in gems.
struct ServerDailyDeal {
    /// The first renewal later than `time`; nothing when `time1` is no time of day.
    std::optional<DateTime> RenewalAfter(DateTime time) const;

    bool isOn = false;
    /// Times of day on the server's clock. The second may be empty.
    std::string time1;
    std::string time2;
    // For each card that the unlock lacks.
    ServerStoreDeals::ByRarity puckLocked{};
    ServerStoreDeals::ByRarity strikerLocked{};
    /// For a deal's first card of an owned striker. Each card bought makes the next dearer by `priceToAdd`.
    ServerStoreDeals::ByRarity strikerUpgrade{};
    ServerStoreDeals::ByRarity priceToAdd{};
};
BOOST_DESCRIBE_STRUCT(ServerDailyDeal, (), (isOn, time1, time2, puckLocked, strikerLocked, strikerUpgrade, priceToAdd))

}  // namespace game::economy
