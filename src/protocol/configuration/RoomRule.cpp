#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

/// A device notes a loss as the negated id, and -100 means that nothing is noted.
constexpr size_t kMaxRooms = 100;
// The board has a layout for each of these counts.
constexpr int kFewestPucks = 5;
constexpr int kMostPucks = 12;
constexpr int kMaxAmount = 10'000'000;
constexpr int kCertain = 100;

void CheckKeyChances(const Field& chances) {
    int sum = 0;
    for (const Field& row : chances.Items(1, kKeyTypeCount)) {
        row["keyType"].Int(0, kKeyTypeCount - 1);
        sum += row["probabilityOfKey"].Int(0, kCertain);
    }
    chances.Require(sum == kCertain, "expected chances that add up to 100");
}

void Check(const Field& record, const Field& /*document*/) {
    int position = 0;
    for (const Field& room : record.Items(1, kMaxRooms)) {
        room["roomId"].Require(room["roomId"].Int() == position++, "expected the tier's position in the list");
        room["roomName"].Text();
        for (const char* key :
             {"entryCoins", "winCoins", "entryCoins2v2", "winCoins2v2", "reward", "winXP", "loseXP"}) {
            room[key].Int(0, kMaxAmount);
        }
        for (const char* key : {"pucks", "pucks2v2", "freeStylePucks"}) room[key].Int(kFewestPucks, kMostPucks);
        room["botIndex"].Int(-1);
        room["aimAssistMaxCost"].Int(room["aimAssistMinCost"].Int(0));
        CheckKeyChances(room["keyProbablilities"]);
    }
}

const RecordRule kRule("roomData", Presence::Required, Check);

}  // namespace
}  // namespace protocol
