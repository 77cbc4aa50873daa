// The day's deals as the device keeps them between runs. What is read must be written back as text that reads the
// same; and once the deals that can no longer be sold are replaced, no item is on show twice and each deal has a price.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/economy/deals/DealsOfTheDay.h"
#include "support/EconomyWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using game::economy::Deal;
    using game::economy::DealsOfTheDay;
    static support::EconomyWorld economy;
    auto deals = DealsOfTheDay::Parse({reinterpret_cast<const char*>(data), size});
    if (!deals) return 0;
    const std::string written = deals->GenerateString();
    const auto again = DealsOfTheDay::Parse(written);
    if (!again || again->GenerateString() != written) std::abort();

    deals->ReplaceStaleDeals();
    for (auto deal = deals->deals.begin(); deal != deals->deals.end(); ++deal) {
        if (std::any_of(deal + 1, deals->deals.end(), [&](const Deal& other) {
                return other.rewardType == deal->rewardType && other.itemId == deal->itemId;
            }))
            std::abort();
    }
    for (const Deal& deal : deals->Arranged()) {
        if (deal.Price() < 0) std::abort();
    }
    return 0;
}
