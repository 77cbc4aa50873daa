/*
 * Checks the required striker record. The card counts per rarity are read first, because each
 * striker must then find its rarity among them. Each striker's prices and stats follow, and the
 * ranges and defaults of the shot come last.
 */
#include <array>
#include <utility>

#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kStatCount = 3;
constexpr int kHighestStat = 10;
constexpr int kMaxPrice = 1'000'000;

void CheckStats(const Field& striker) {
    const auto initial = striker["initialStats"]["stateValues"].Items(kStatCount, kStatCount);
    const auto final = striker["finalStats"]["stateValues"].Items(kStatCount, kStatCount);
    for (int i = 0; i < kStatCount; ++i) {
        // Equal bounds admit only `i`, so both lists must hold types 0, 1 and 2 in that order, and
        // `initial[i]` and `final[i]` describe the same stat.
        initial[i]["stateType"].Int(i, i);
        final[i]["stateType"].Int(i, i);
        // A stat may stay level but not fall: from 4 it may end anywhere from 4 to 10.
        final[i]["value"].Int(initial[i]["value"].Int(1, kHighestStat), kHighestStat);
    }
}

void CheckRange(const Field& range, double min) {
    range["y"].Number(range["x"].Number(min));
}

void Check(const Field& record, const Field& /*document*/) {
    std::array<bool, kRarityCount> hasCardCounts{};
    for (const Field& counts : record["strikerUpgradeInfos"].Items()) {
        const Field rarity = counts["rarityType"];
        // `std::exchange` sets the flag and returns its former value: false the first time a
        // rarity appears, true on a repeat, which fails. The bounds on the rarity keep the index
        // within the array.
        rarity.Require(!std::exchange(hasCardCounts[rarity.Int(0, kRarityCount - 1)], true), "is listed twice");
        counts["numberOfRequiredCardsToUnlockStriker"].Int(1, kMaxCardCount);
        counts["numberOfRequiredCardsToUpgradeStriker"].Int(1, kMaxCardCount);
    }
    for (const Field& striker : CheckItems(record["strikerInfos"])) {
        striker["rarityType"].Require(hasCardCounts[striker["rarityType"].Int()],
                                      "has no entry in strikerUpgradeInfos");
        striker["strikerBasePrice"].Int(0, kMaxPrice);
        striker["strikerUpgradeIncreasePrice"].Int(0, kMaxPrice);
        CheckStats(striker);
    }
    CheckRange(record["powerRange"], 1);
    CheckRange(record["aimLengthRange"], 0);
    CheckRange(record["timeRange"], 1);
    record["defaultMaxPower"].Number(1);
    record["defaultAimLength"].Number(0);
    record["defaultTime"].Number(1);
}

const RecordRule kRule("strikerData", Presence::Required, Check);

}  // namespace
}  // namespace protocol
