/*
 * Requires the three numbers of the optional aim-assist record to be whole and not below 0.
 */
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

void Check(const Field& record, const Field& /*document*/) {
    for (const char* key : {"baseAimAssistCost", "aimAssistMultiplier", "aimAssistMaxCost"}) record[key].Int(0);
}

const RecordRule kRule("aimAssistDataModel", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
