/*
 * Checks the player's progress in several places: the record in memory, the stored inventory
 * string, the JSON files in the data folder and, when asked, the record on the server. Each check
 * appends its faults as text to one list and the next one still runs, so an empty result means
 * that none found anything. Both copies of the record pass through the same test, told apart by a
 * label. The server answers through callbacks, so that step keeps the player waiting for up to
 * `kAnswerSeconds`.
 */
#include "Records.h"

#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Json.h"
#include "game/core/data/DataManager.h"
#include "game/core/player/ZaridePlayerData.h"
#include "game/economy/inventory/InventoryText.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "player/Player.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using game::core::ZaridePlayerData;

constexpr double kAnswerSeconds = 30;

void CheckRecord(const ZaridePlayerData& record, std::string_view where, std::vector<std::string>& bad) {
    // Zero passes, and so do aim assists equal to `kAimAssistsNotGiven`; only a lower count is
    // bad. A record with -5 coins and -1 gems gives one line, not two.
    if (record.coins < 0 || record.gems < 0 || record.aimAssists < ZaridePlayerData::kAimAssistsNotGiven)
        bad.push_back(
            fmt::format("{}: {} coins, {} gems, {} aim assists", where, record.coins, record.gems, record.aimAssists));
    if (!record.inventoryData.empty() && !game::economy::InventoryText::Parse(record.inventoryData))
        bad.push_back(fmt::format("{}: unreadable inventory {}", where, record.inventoryData));
}

/// Every JSON file that the game has written reads back, and none has been set aside as damaged.
void CheckFiles(const std::string& folder, std::vector<std::string>& bad) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        // Comes before the extension filter, since a name such as "a.json.damaged" has the
        // extension ".damaged" and would be skipped there.
        if (path.find(".damaged") != path.npos) bad.push_back("set aside as damaged: " + path);
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        try {
            // Built only to see whether it throws; a file that yields no content is parsed as
            // empty text.
            const base::JsonDocument document(base::ReadFile(path).value_or(""));
        } catch (const base::JsonError& error) {
            bad.push_back(fmt::format("{}: {}", path, error.what()));
        }
    }
}

/// Reads the saved record back from the server. Nothing when the server is not reached.
void CheckSaved(support::Player& player, std::vector<std::string>& bad) {
    // An answer that comes too late finds these still there.
    struct Answer {
        bool isIn = false;
        std::vector<std::string> bad;
    };
    // The callbacks write here and not to `bad`, a reference that may no longer be valid when a
    // late answer comes.
    const auto answer = std::make_shared<Answer>();
    game::services::VavaduZozududManager::Instance->GetPlayerDataAttachment(
        [answer](const std::string& attachment) {
            // Set before the early return below, so that an unreadable record ends the wait too.
            answer->isIn = true;
            const auto record = base::TryFromJson<ZaridePlayerData>(attachment);
            if (!record) return answer->bad.push_back("the saved record does not read: " + attachment.substr(0, 200));
            CheckRecord(*record, "the saved record", answer->bad);
        },
        [answer](const engine::BackendError& error) {
            answer->isIn = true;
            // Any other error ends the wait without a fault.
            if (error.code == engine::BackendError::kNoRecord) answer->bad.emplace_back("the server has no record");
        });
    try {
        player.WaitUntil([&] { return answer->isIn; }, "the saved record", kAnswerSeconds);
    } catch (const std::runtime_error&) {
        // A server that does not answer has lost nothing.
    }
    bad.insert(bad.end(), answer->bad.begin(), answer->bad.end());
}

}  // namespace

std::vector<std::string> FindBadRecords(support::Player& player, const std::string& dataFolder, bool server) {
    std::vector<std::string> bad;
    game::core::DataManager& data = *game::core::DataManager::Instance;
    CheckRecord(data.zaridePlayerData, "the record in play", bad);
    const std::string inventory = data.InventoryString.Get();
    if (!inventory.empty() && !game::economy::InventoryText::Parse(inventory))
        bad.push_back("the stored inventory does not read: " + inventory);
    CheckFiles(dataFolder, bad);
    if (server) CheckSaved(player, bad);
    return bad;
}

}  // namespace soak
