/*
 * Registers the check of the lucky shot record, which holds the reset time to at most a week
 * (10080 minutes) and bounds the rewards of both shot lists.
 */
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kRingCount = 3;
constexpr int kLastRewardType = 3;
constexpr int kMinutesInWeek = 7 * 24 * 60;

void Check(const Field& record, const Field& /*document*/) {
    record["skillShotDataModel"]["freeSkillShotResetTime"].Int(1, kMinutesInWeek);
    for (const char* list : {"skillShotRewards", "platinumShotRewards"}) {
        // Three is only the minimum; further rewards pass and are checked alike.
        for (const Field& reward : record[list].Items(kRingCount)) {
            reward["rewardType"].Int(0, kLastRewardType);
            reward["amountOfReward"].Int(0);
        }
    }
}

const RecordRule kRule("skillShotServerData", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
