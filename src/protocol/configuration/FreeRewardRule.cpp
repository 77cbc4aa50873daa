#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

/// The free-rewards popup has this many slots for the ladder.
constexpr size_t kLadderSlots = 5;
constexpr int kMostType = 5;
constexpr int kMaxAmount = 1'000'000;
/// The timers show no days.
constexpr int kMaxMinutes = 24 * 60 - 1;

void Check(const Field& record, const Field& /*document*/) {
    record["numberOfFreeCoinsToGive"].Int(1, kMaxAmount);
    record["incerementalAmountOfFreeCoins"].Int(0, kMaxAmount);
    record["freeCoinsCycleResetTime"].Int(1, kMaxMinutes);
    record["adRewardCycleResetTime"].Int(1, kMaxMinutes);
    // The ladders follow one another from the first level, so that each level has one; the last takes the rest.
    int next = 1;
    for (const Field& ladder : record["watchAdRewardDatas"].Items(1)) {
        ladder["xp1"].Int(next == 1 ? 0 : next, next);
        next = ladder["xp2"].Int(next, Field::kMaxInt - 1) + 1;
        for (const Field& reward : ladder["rewards"].Items(kLadderSlots, kLadderSlots)) {
            reward["typeOfReward"].Int(0, kMostType);
            reward["amountOfReward"].Int(1, kMaxAmount);
        }
    }
}

const RecordRule kRule("freeReward", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
