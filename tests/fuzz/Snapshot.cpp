// A match snapshot, as a player who rejoins gets it from the one who stayed, or as the game finds it in storage. It is
// resumed on a real board, which then plays on for a moment. The variant's record may stand in the input as an object
// rather than as the text that travels, so that it mutates as JSON.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "game/rules/snapshot/GameData.h"
#include "support/MatchTable.h"

namespace {

std::optional<game::rules::GameData> ReadSnapshot(std::string_view text) {
    auto fields = base::TryFromJson<std::map<std::string, base::RawJson>>(text);
    if (!fields) return std::nullopt;
    if (const auto record = fields->find("rejoinGameData"); record != fields->end()) {
        if (record->second.text.starts_with('{')) record->second.text = base::ToJson(record->second.text);
    }
    return base::TryFromJson<game::rules::GameData>(base::ToJson(*fields));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static support::MatchTable table;
    const auto snapshot = ReadSnapshot({reinterpret_cast<const char*>(data), size});
    if (!snapshot) return 0;
    if (table.Restore(*snapshot)) table.Step(30);
    for (const std::string& fault : table.faults.Take()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
