/*
 * Checks two pure text helpers of the shop, the blank put between a currency sign and its amount
 * and the countdown of a limited offer, each against a table of inputs and expected texts.
 */
#include <gtest/gtest.h>

#include "game/shop/offers/LimitedTimeOfferView.h"
#include "game/shop/tab/StorePrice.h"

namespace game::shop {
namespace {

TEST(StorePrice, PutsABlankAfterTheCurrencySignWhateverItsLength) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"$0.99", "$ 0.99"},
        {"€", "€ "},
        {"₹79.00", "₹ 79.00"},
        {"$", "$ "},
        {"", ""},
        {"US$1.99", "US$ 1.99"},
        {"12,99 €", "12,99 €"},
        {"$ 0.99", "$ 0.99"},
    };
    // The streamed input names the failing row, since the loop shares one line.
    for (const auto& [store, shown] : cases) EXPECT_EQ(StorePrice::Spaced(store), shown) << store;
}

TEST(LimitedOfferCountdown, DropsTheSecondsAndKeepsEveryDay) {
    using namespace std::chrono;
    const std::pair<seconds, std::string_view> cases[] = {
        {days(1) + hours(4) + minutes(9) + seconds(59), "01d:04h:09m"},
        {seconds(59), "00d:00h:00m"},
        {days(123) + hours(23), "123d:23h:00m"},
    };
    for (const auto& [left, shown] : cases) EXPECT_EQ(LimitedTimeOfferView::Countdown(left), shown) << shown;
}

}  // namespace
}  // namespace game::shop
