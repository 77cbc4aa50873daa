/*
 * Checks the required rank record, made largely of parallel lists that are matched by position.
 * `Check` hands the offsets and the range tables to helpers, and reads the plain lists itself.
 * Reading a value with its type and bounds is the check, so most results are dropped.
 */
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

/// From none to all of the last ten games.
constexpr size_t kRecentWinCounts = 11;
constexpr size_t kBeginnersBands = 4;
constexpr int kMaxOffset = 1'000'000;
constexpr int kMaxMultiplier = 10'000;

void CheckOffsets(const Field& offsets) {
    for (const Field& offset : offsets.Items(kRecentWinCounts)) {
        offset["x"].Int(-kMaxOffset, kMaxOffset);
        offset["y"].Int(-kMaxOffset, kMaxOffset);
    }
}

/// One value for each range.
void CheckTable(const Field& ranges, const Field& values, int maxValue) {
    const std::vector<Field> rows = ranges.Items(1);
    // The lower end serves as the least upper end, so a range of a single value, such as 5 to 5,
    // passes.
    for (const Field& range : rows) range["y"].Int(range["x"].Int());
    // The count must match exactly: three ranges need three values.
    for (const Field& value : values.Items(rows.size(), rows.size())) value.Int(0, maxValue);
}

void Check(const Field& record, const Field& /*document*/) {
    for (const Field& isForced : record["botForcePlay"].Items()) isForced.Bool();
    CheckOffsets(record["botOffsetData"]);
    CheckOffsets(record["playerOffsetData"]);
    CheckTable(record["botRankData"], record["botIndex"], Field::kMaxInt);
    CheckTable(record["gameRange"], record["multiplier"], kMaxMultiplier);
    for (const Field& strength : record["firstFive"].Items()) strength.Int(0);
    for (const Field& strength : record["fiveToTen"].Items(kBeginnersBands)) strength.Int(0);
}

const RecordRule kRule("rankData", Presence::Required, Check);

}  // namespace
}  // namespace protocol
