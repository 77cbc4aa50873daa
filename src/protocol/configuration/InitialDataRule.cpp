/*
 * Checks the values that an account starts with. The record must exist, but each member checked
 * here may be absent and is held to its bounds only when present. The inventory is one packed
 * string, split by '@', '&' and '$', whose ids are compared with the catalogue in the same
 * document.
 */
#include "base/Strings.h"
#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

/// At least one item, each of that many positive numbers after an id that the catalogue has.
bool IsItemList(std::string_view part, size_t numberCount, int itemCount) {
    for (const std::string& item : base::Split(part, '&')) {
        const auto fields = base::Split(item, '$');
        if (fields.size() != 1 + numberCount) return false;
        for (size_t i = 0; i < fields.size(); ++i) {
            // What is no number becomes -1, which fails both as an id and as an amount. With three
            // strikers "2$10$1" passes, while "3$10$1" names an unknown id.
            const int number = base::ParseNumber<int>(fields[i]).value_or(-1);
            if (i == 0 ? number < 0 || number >= itemCount : number < 1 || number > kMaxCardCount) return false;
        }
    }
    return true;
}

void CheckInventory(const Field& text, const Field& document) {
    const auto parts = base::Split(text.Text(), '@');
    // The number of parts is tested first, since parts[3] exists only then.
    text.Require(parts.size() == 4 && base::Split(parts[3], '&').size() == 2,
                 "expected strikers@pucks@keys@count&time");
    text.Require(IsItemList(parts[0], 2, StrikerCount(document)), "expected id$cards$level of known strikers");
    text.Require(IsItemList(parts[1], 1, PuckCount(document)), "expected id$cards of known pucks");
}

void Check(const Field& record, const Field& document) {
    // The keys must match the document's spelling: a key that is not found counts as absent, and
    // its check is skipped.
    for (const char* key : {"initialAimAssists", "inititalCoins", "initialGems"}) {
        if (const auto amount = record.Optional(key)) amount->Int(0);
    }
    for (const char* key : {"isCrossMM", "canCallAPI"}) {
        if (const auto flag = record.Optional(key)) flag->Bool();
    }
    for (const char* key : {"starterPacks", "limitedTimePacks"}) {
        const auto gameCounts = record.Optional(key);
        if (!gameCounts) continue;
        for (const Field& count : gameCounts->Items()) count.Int(1);
    }
    if (const auto inventory = record.Optional("initilInventoryData")) CheckInventory(*inventory, document);
}

const RecordRule kRule("initialData", Presence::Required, Check);

}  // namespace
}  // namespace protocol
