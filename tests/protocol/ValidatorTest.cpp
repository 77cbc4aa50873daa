/*
 * Checks that the shipped configuration passes the validator, that scraps of JSON do not, and that
 * the field readers name the exact place of a fault. The last test drives Field directly on small
 * documents: each step into a key or list entry adds to the path, and the first reader that is not
 * satisfied throws a JsonError whose message is that path and the reason.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "protocol/configuration/Validator.h"

namespace {

using protocol::Field;
using protocol::FindConfigurationFault;

TEST(Validator, AcceptsTheGamesDocumentAndNoScraps) {
    EXPECT_EQ(FindConfigurationFault(base::ReadAsset(protocol::kConfigurationAsset)), std::nullopt);
    // A fault must come back for text that is empty, cut off, or valid JSON without the needed
    // sections.
    for (const char* text : {"", "null", "[]", "{}", "{\"roomData\": ["})
        EXPECT_TRUE(FindConfigurationFault(text)) << text;
}

TEST(Validator, NamesTheFaultyField) {
    // A null value counts as missing. A fraction such as 5.5 gets the same message as a number out
    // of range, and in the row with 12 and 13 the first entry passes because the upper limit is
    // included.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rooms": null})", "rooms: is missing"},
        {R"({"rooms": {}})", "rooms: expected a list"},
        {R"({"rooms": []})", "rooms: expected at least 1 entries"},
        {R"({"rooms": [7]})", "rooms[0]: expected an object"},
        {R"({"rooms": [{"coins": 5}, {}]})", "rooms[1].coins: is missing"},
        {R"({"rooms": [{"coins": "5"}]})", "rooms[0].coins: expected a number"},
        {R"({"rooms": [{"coins": 5.5}]})", "rooms[0].coins: expected a whole number from 5 to 12"},
        {R"({"rooms": [{"coins": 12}, {"coins": 13}]})", "rooms[1].coins: expected a whole number from 5 to 12"},
        {R"({"rooms": [{"coins": 5, "time": 0.5}]})", "rooms[0].time: expected a number of at least 1"},
    };
    for (const auto& [text, fault] : cases) {
        const base::JsonDocument document(text);
        const auto check = [&] {
            // Items(1) demands at least one entry, which is what refuses the empty list.
            for (const Field& room : Field(document.Root())["rooms"].Items(1)) {
                room["coins"].Int(5, 12);
                // Optional lets the field be absent, but a value that is there must still be at
                // least 1, so 0.5 fails.
                if (const auto time = room.Optional("time")) time->Number(1);
            }
        };
        // The matcher calls check itself and compares the whole message, not just its start.
        EXPECT_THAT(check, testing::ThrowsMessage<base::JsonError>(testing::StrEq(fault)));
    }
}

}  // namespace
