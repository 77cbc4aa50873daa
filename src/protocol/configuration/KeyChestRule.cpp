/*
 * Checks how chests are filled: exactly one recipe for each of the key types, then the numbers for
 * handing out keys. Each recipe must start with certain coins and have a row of gems somewhere.
 */
#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kCoins = 0;
constexpr int kGems = 1;
constexpr int kPuckCards = 3;
constexpr int kCertain = 100;
/// The reveal has room for one more, which is the video's.
constexpr int kMaxRewards = 5;
constexpr int kMaxAmount = 10'000'000;
constexpr int kMaxMultiplier = 10;
/// The timer shows no days.
constexpr int kMaxWindowMinutes = 24 * 60 - 1;

void CheckAmounts(const Field& amounts, int least, int most) {
    for (const Field& row : amounts.Items(1)) {
        // Raising the lower bound makes the amounts strictly increasing: after 5 the next must be
        // at least 6, so a second 5 fails.
        least = row["amountOfReward"].Int(least, most) + 1;
        row["probabilityOfReward"].Number(0, kCertain);
    }
}

void CheckRecipe(const Field& recipe) {
    const Field rows = recipe["rewardGenerationDatas"];
    // Items(1) throws on an empty list, so there is a first row to copy.
    const Field first = rows.Items(1).front();
    first.Require(first["rewardType"].Int() == kCoins && first["probabilityOfReward"].Int() == kCertain,
                  "expected coins that are certain, so that no chest is empty");
    bool hasGems = false;
    for (const Field& row : rows.Items()) {
        const int type = row["rewardType"].Int(kCoins, kPuckCards);
        hasGems |= type == kGems;
        row["probabilityOfReward"].Int(0, kCertain);
        // Coins start at 1, so that the certain row never gives nothing; other rewards may list 0.
        // Cards have a lower ceiling than coins and gems.
        CheckAmounts(row["amountProbabilityDatas"], type == kCoins ? 1 : 0, type > kGems ? kMaxCardCount : kMaxAmount);
    }
    rows.Require(hasGems, "expected a row of gems");
    recipe["numberOfRewardsToGive"].Int(1, kMaxRewards);
    recipe["numberOfGemsToUnlockChest"].Int(1, kMaxAmount);
}

void Check(const Field& record, const Field& /*document*/) {
    for (const Field& recipe : record["chestRewardGenerationData"].Items(kKeyTypeCount, kKeyTypeCount))
        CheckRecipe(recipe);
    record["numberOfKeysOnReset"].Int(1, kMaxMultiplier);
    record["keyMultiplier"].Int(1, kMaxMultiplier);
    // Bounded in minutes despite the key's name: at most 24 * 60 - 1 = 1439.
    record["numberOfHoursToResetChests"].Int(1, kMaxWindowMinutes);
}

const RecordRule kRule("chestServerData", Presence::Required, Check);

}  // namespace
}  // namespace protocol
