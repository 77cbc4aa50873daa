#include "base/TimeOfDay.h"
#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kMaxGems = 10'000;

std::chrono::seconds CheckTime(const Field& field) {
    const auto time = base::ParseTimeOfDay(field.Text());
    if (!time) field.Fail("expected a time of day as HH:mm or HH:mm:ss");
    return *time;
}

void Check(const Field& record, const Field& document) {
    record["isOn"].Bool();
    // An empty first time switches the deals off, and an empty second means one renewal a day.
    if (const Field time1 = record["time1"]; !time1.Text().empty()) {
        const auto first = CheckTime(time1);
        if (const Field time2 = record["time2"]; !time2.Text().empty())
            time2.Require(CheckTime(time2) > first, "expected a time later than time1");
    }
    const auto byRarity = [](const Field& parent, std::string_view key) {
        return parent[key].Items(kRarityCount, kRarityCount);
    };
    const std::optional<Field> regular = document.Optional("serverStoreDeals");
    // Each deal costs less than the same cards without it: so each card, and each card more than the last.
    const auto checkUnder = [&](std::string_view key, std::string_view regularKey, int least, int over) {
        for (int rarity = 0; rarity < kRarityCount; ++rarity) {
            const int most = regular ? byRarity(*regular, regularKey)[rarity].Int() - over : kMaxGems;
            const Field price = byRarity(record, key)[rarity];
            if (most < least) price.Fail("expected a price under that of the cards without the deal");
            price.Int(least, most);
        }
    };
    checkUnder("puckLocked", "puckUnlockCost", 1, 1);
    checkUnder("strikerLocked", "strikerUnlockCost", 1, 1);
    checkUnder("strikerUpgrade", "strikerUpgradeCost", 1, 1);
    checkUnder("priceToAdd", "strikerUpgradeCost", 1, 0);
}

const RecordRule kRule("serverDailyDeal", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
