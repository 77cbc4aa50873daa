/*
 * Registers the check of the required puck record: `CheckItems` handles what it shares with other
 * item lists, and the loop bounds each puck's card count.
 */
#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

void Check(const Field& record, const Field& /*document*/) {
    for (const Field& puck : CheckItems(record["puckInfos"])) {
        puck["numberOfCardsRequiredToUnlockPuck"].Int(1, kMaxCardCount);
    }
}

const RecordRule kRule("pucksData", Presence::Required, Check);

}  // namespace
}  // namespace protocol
