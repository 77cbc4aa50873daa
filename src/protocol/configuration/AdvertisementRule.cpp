/*
 * Checks the two optional advertisement records with one function, so both keep the same bounds. A
 * listed member that is missing, null or out of range throws an error that names its place.
 */
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kLastAdShow = 2;
constexpr int kLastAdType = 3;
constexpr int kTenths = 10;
constexpr int kMaxCount = 100'000;

void Check(const Field& record, const Field& /*document*/) {
    record["minGamesPlayed"].Int(0, kMaxCount);
    record["adShow"].Int(0, kLastAdShow);
    record["startGameCount"].Int(1, kMaxCount);
    // -1 shows one after every counted match, and 0 none after the first.
    record["continuousGameCount"].Int(-1, kMaxCount);
    record["adType"].Int(0, kLastAdType);
    record["numGems"].Int(0, kMaxCount);
    // Chances are whole tenths from 0 to 10; Int refuses a fraction such as 0.3.
    record["probGems"].Int(0, kTenths);
    record["probExtraReward"].Int(0, kTenths);
    record["numberOfSessionToCachedAd"].Int(0, kMaxCount);
    record["fixExtraRewardButtonShow"].Int(0, kMaxCount);
    record["fixGemsRewardButtonShow"].Int(0, kMaxCount);
}

const RecordRule kDefault("adDataModalDefault", Presence::Optional, Check);
const RecordRule kRegional("adDataModalIndia", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
