// A match snapshot, as a player who rejoins gets it from the one who stayed, or as the game finds it in storage. It is
// resumed on a real board, which then plays on for a moment: offline for one against one, and online, where a seat may
// stand empty, for two against two. The variant's record may stand in the input as an object
// rather than as the text that travels, so that it mutates as JSON.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    using game::core::GameType;
    static std::optional<support::MatchTable> table;
    static GameType seats = GameType::NONE;
    const auto snapshot = ReadSnapshot({reinterpret_cast<const char*>(data), size});
    if (!snapshot) return 0;
    const GameType wanted = snapshot->gameType == GameType::TwoVsTwo ? GameType::TwoVsTwo : GameType::OneVsOne;
    if (std::exchange(seats, wanted) != wanted) {
        table.reset();
        if (wanted == GameType::TwoVsTwo) {
            table.emplace(support::MatchSetup{.gameType = wanted, .gameMode = game::core::GameMode::ONLINE});
        } else {
            table.emplace();
        }
    }
    if (table->Restore(*snapshot)) table->Step(30);
    for (const std::string& fault : table->faults.Take()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
