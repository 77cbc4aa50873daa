/*
 * Registers the check of the required two-versus-two record, whose turn time must be at least 1.
 */
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

void Check(const Field& record, const Field& /*document*/) {
    record["twoVTwoTurnTime"].Number(1);
}

const RecordRule kRule("twoVTwoDataModel", Presence::Required, Check);

}  // namespace
}  // namespace protocol
