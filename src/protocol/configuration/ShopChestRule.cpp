#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kShopChestCount = 3;
constexpr int kCoins = 0;
constexpr int kCards = 2;
/// Coins, gems and at least three cards; the reveal has room for six.
constexpr int kLeastRewards = 5;
constexpr int kMostRewards = 6;
/// Each card brings at least this many.
constexpr int kLeastCards = 5;
constexpr int kMaxAmount = 10'000'000;
constexpr int kMaxGems = 100'000;

/// Gives `x` and `y`, with `x` no more than `y`.
std::pair<double, double> CheckRange(const Field& range, double least, double most) {
    const double x = range["x"].Number(least, most);
    return {x, range["y"].Number(x, most)};
}

void CheckRecipe(const Field& recipe) {
    const Field rows = recipe["rewardGenerationDatas"];
    std::pair<double, double> ranges[kCards + 1]{};
    bool found[kCards + 1]{};
    for (const Field& row : rows.Items()) {
        const int type = row["rewardType"].Int(kCoins, kCards);
        const auto range =
            CheckRange(row["amountRange"], type == kCoins ? 1 : 0, type == kCards ? kMaxCardCount : kMaxAmount);
        // Only the first row of each kind counts.
        if (!std::exchange(found[type], true)) ranges[type] = range;
    }
    rows.Require(found[0] && found[1] && found[kCards], "expected a row each of coins, gems and cards");

    const Field guaranteed = recipe["guaranteedCardData"];
    const auto [least, most] = CheckRange(guaranteed["amountRange"], kLeastCards, kMaxCardCount);
    guaranteed["rarityTypeOfCard"].Int(0, kRarityCount - 1);
    const Field rewards = recipe["numberOfRewardsToGive"];
    const int standardCards = rewards.Int(kLeastRewards, kMostRewards) - 3;
    // The cards that are not guaranteed must come to at least five for each card that holds them.
    rows.Require(ranges[kCards].first - most >= kLeastCards * standardCards,
                 "expected cards enough for the guaranteed ones and five for each other card");
    recipe["numberOfGemsToUnlockChest"].Int(1, kMaxGems);
    recipe["openAnotherDiscountInPerc"].Int(0, 99);
}

void Check(const Field& record, const Field& /*document*/) {
    record["isOn"].Bool();
    for (const Field& recipe : record["chestRewardGenerationData"].Items(kShopChestCount, kShopChestCount))
        CheckRecipe(recipe);
}

const RecordRule kRule("premiumChestServerData", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
