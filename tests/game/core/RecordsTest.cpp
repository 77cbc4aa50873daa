/*
 * Feeds fixed inputs to the key draw, the player record, the opponent card and the error log, and
 * compares the results with exact values. Tests that need global objects add them to the root of
 * their own TestWorld first. The record tests go through base::ToJson and base::FromJson, so they
 * pin the stored text as well as the fields in memory. The log test writes into a fresh temporary
 * folder and removes it at the end.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/debug/ExceptionHandler.h"
#include "game/core/player/PlayerProfile.h"
#include "game/economy/inventory/InventoryManager.h"
#include "support/TestWorld.h"

namespace game::core {
namespace {

using testing::HasSubstr;

TEST(RoomModel, TheKeyDrawWalksTheRowsAndFallsBackToTheFirst) {
    using enum KeyType;
    // The rows cover draws up to 20 + 20 = 40. A draw of 41 to 100 belongs to no row and yields
    // the first one, SILVER.
    const RoomModel room{.keyProbablilities = {{SILVER, 20}, {GOLD, 20}}};
    const std::pair<int, KeyType> draws[] = {{0, SILVER}, {20, SILVER}, {21, GOLD},
                                             {40, GOLD},  {41, SILVER}, {100, SILVER}};
    for (const auto& [draw, type] : draws) EXPECT_EQ(room.KeyTypeOf(draw), type) << draw;
}

TEST(PlayerRecord, ExperienceClimbsLevelsAndTheLastRequirementRepeats) {
    support::TestWorld world;
    // A record at level 1 is measured against the entry at index 1, so 10 points give level 2 with
    // nothing left over. The next 65 points pay 20 three times, the last entry being reused, which
    // gives level 5 with 5 left.
    world.Root().Add<DataManager>().xpData.experienceDetails = {{"", 1}, {"", 10}, {"", 20}};
    ZaridePlayerData record;
    record.AddXp(10);
    EXPECT_EQ(std::tuple(record.xpLevel, record.currentxp), std::tuple(2, 0));
    record.AddXp(65);
    EXPECT_EQ(std::tuple(record.xpLevel, record.currentxp, record.totalxp), std::tuple(5, 5, 75));
}

TEST(PlayerRecord, AbsentTextsAreWrittenAsNullAndReadBackFromNullOrEmpty) {
    const std::string_view texts[]{"deviceId",      "lastLoginDate", "leaderboardRewardDate",
                                   "inventoryData", "regTime",       "freeRewardTimeData"};
    const std::string written = base::ToJson(ZaridePlayerData{.coins = 5});
    for (const std::string_view key : texts) EXPECT_THAT(written, HasSubstr(fmt::format("\"{}\":null", key)));

    for (const std::string_view absent : {"null", "\"\""}) {
        std::string stored = written;
        for (const std::string_view key : texts) {
            const std::string null = fmt::format("\"{}\":null", key);
            // The search has to succeed, since replacing at npos throws std::out_of_range. On the
            // first pass null replaces itself, and on the second an empty string takes its place.
            stored.replace(stored.find(null), null.size(), fmt::format("\"{}\":{}", key, absent));
        }
        const ZaridePlayerData read = base::FromJson<ZaridePlayerData>(stored);
        EXPECT_EQ(std::tuple(read.deviceId, read.regTime, read.inventoryData, read.coins), std::tuple("", "", "", 5));
        EXPECT_EQ(base::ToJson(read), written) << absent;
    }

    const ZaridePlayerData filled{.deviceId = "phone", .inventoryData = "1$2", .regTime = "77"};
    const ZaridePlayerData read = base::FromJson<ZaridePlayerData>(base::ToJson(filled));
    EXPECT_EQ(std::tuple(read.deviceId, read.inventoryData, read.regTime), std::tuple("phone", "1$2", "77"));
}

TEST(PlayerRecord, TheCardForOpponentsLeavesOutTheDeviceIdentifier) {
    support::TestWorld world;
    DataManager& data = world.Root().Add<DataManager>();
    world.Root().Add<economy::InventoryManager>();
    // The hyphen is expected to come out as a space in the card.
    data.playerData.SetPlayerName("Asha-Rao");
    data.zaridePlayerData = {.deviceId = "private-device", .totalWin = 7};
    EXPECT_THAT(base::ToJson(PlayerProfile::OfLocalPlayer()),
                AllOf(HasSubstr("Asha Rao"), HasSubstr("\"totalWin\":7"), Not(HasSubstr("private-device"))));
}

TEST(ExceptionHandler, WritesOneFileOnceThereIsMoreThanWarnings) {
    namespace fs = std::filesystem;
    support::TestWorld world;
    // mkdtemp overwrites the six X characters in place, so it needs the mutable buffer, and folder
    // holds the real path afterwards.
    std::string folder = testing::TempDir() + "logs-XXXXXX";
    world.device.dataFolder = mkdtemp(folder.data());
    world.Root().Add<ExceptionHandler>();
    Log::Warning("ignored");
    EXPECT_TRUE(fs::is_empty(folder));

    Log::Info("two\nlines");
    Log::Error("broken");
    const std::vector<fs::path> files{fs::directory_iterator(folder), {}};
    ASSERT_EQ(files.size(), 1);
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("Logs_[0-9_]{19}\\.txt"));
    // The pattern has to match the whole text: a heading line, then the two later messages, with
    // the line break inside the first one kept.
    EXPECT_THAT(base::ReadFile(files[0]).value(),
                testing::MatchesRegex(".{19}:Error: -{19} .*txt\n.{19}:Log: two\nlines\n.{19}:Error: broken\n"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace game::core
