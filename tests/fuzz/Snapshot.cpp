// A match snapshot, as a player who rejoins gets it from the one who stayed, or as the game finds it in storage. It is
// resumed on a real board, which then plays on for a moment.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/Json.h"
#include "game/rules/snapshot/GameData.h"
#include "support/MatchTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static support::MatchTable table;
    const auto snapshot = base::TryFromJson<game::rules::GameData>({reinterpret_cast<const char*>(data), size});
    if (!snapshot) return 0;
    if (table.Restore(*snapshot)) table.Step(30);
    for (const std::string& fault : table.faults.Take()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
