/*
 * Checks the optional store deals record, in which each list of gem costs holds exactly one entry
 * per rarity.
 */
#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kMaxGems = 10'000;

void Check(const Field& record, const Field& /*document*/) {
    // Demanding the exact count here is what keeps indexing by `rarity` within the list.
    const auto byRarity = [&](std::string_view key) { return record[key].Items(kRarityCount, kRarityCount); };
    for (int rarity = 0; rarity < kRarityCount; ++rarity) {
        byRarity("puckUnlockCost")[rarity].Int(0, kMaxGems);
        byRarity("strikerUnlockCost")[rarity].Int(0, kMaxGems);
        byRarity("strikerUpgradeIncreaseCost")[rarity].Int(0, kMaxGems);
        // The upgrade cost is the floor of the maximum: a cost of 40 allows 40 to 10000.
        byRarity("strikerUpgradeMaxCost")[rarity].Int(byRarity("strikerUpgradeCost")[rarity].Int(0, kMaxGems),
                                                      kMaxGems);
    }
}

const RecordRule kRule("serverStoreDeals", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
