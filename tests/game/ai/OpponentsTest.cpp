/*
 * Checks how an offline opponent's strength, name, puck and profile are made up from the player's
 * own record. The fixture spawns the managers in a test world, and they meet through shared state:
 * a test fills the player's data, has the rank recalculated, then reads the rank fields, the
 * stored preferences or a generated card. Tables and probabilities are set before the call that
 * uses them, since results are computed at that call.
 */
#include <set>

#include "game/ai/matches/FakeBotManager.h"
#include "game/ai/matches/InventedOpponents.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/core/AssetManager.h"
#include "game/core/data/DataManager.h"
#include "support/TestWorld.h"

namespace {

using namespace game;

class Opponents : public testing::Test, protected support::TestWorld {
protected:
    // Day figures stay fixed, so results vary only with the three arguments. The recalculation
    // also overwrites the opponent value.
    void Record(int games, int wins, std::vector<int> recent = {}) {
        core::ZaridePlayerData& record = data.zaridePlayerData;
        record.totalGames = games;
        record.totalWin = wins;
        record.activeDays = 10;
        record.gamesPerDay = {12, 8};
        record.lastPlayedGames = std::move(recent);
        rank.CalculateRankData();
    }

    core::DataManager& data = Root().Spawn<core::DataManager>();
    core::AssetManager& assets = Root().Spawn<core::AssetManager>();
    ai::RankCalculator& rank = Root().Spawn<ai::RankCalculator>();
    ai::FakeBotManager& names = Root().Spawn<ai::FakeBotManager>();
};

TEST_F(Opponents, ABeginnersOpponentFollowsTheGameCountAndThenTheWins) {
    rank.rankData.firstFive = {10, 11, 12, 13, 14};
    // Below five games the game count picks the entry; from five on, the losses do: 7 games with 5
    // wins is 2 losses, hence 22. A negative count reads as 0.
    rank.rankData.fiveToTen = {20, 21, 22, 23};
    const std::array<int, 3> cases[]{{0, 0, 10}, {4, 4, 14}, {5, 5, 20}, {7, 6, 21},
                                     {7, 5, 22}, {9, 6, 23}, {-3, 0, 10}};
    for (const auto& [games, wins, strength] : cases) {
        Record(games, wins);
        EXPECT_EQ(rank.botOpponentValue, strength) << games;
    }
    EXPECT_EQ(rank.maxRank, 500);
    // A beginner's opponent is not stored, unlike the ranked one below.
    EXPECT_FALSE(preferences.HasKey("RankBotOpponentValue"));
}

TEST_F(Opponents, TheRankSetsTheWindowAndTheOpponent) {
    rank.rankData.gameRange = {{0, 50}, {51, 100}};
    rank.rankData.multiplier = {2, 3};
    rank.rankData.playerOffsetData[2] = {-300, 50};
    rank.rankData.botOffsetData[2] = {-100, 0};
    rank.rankData.botRankData = {{0, 97}, {98, 200}};
    rank.rankData.botIndex = {1, 5};
    Record(50, 30, {1, 0, 1});
    EXPECT_EQ(rank.finalRank, 198);
    // 198 - 300 falls below zero and stops at 0; 198 + 50 gives 248.
    EXPECT_EQ(std::pair(rank.minRank, rank.maxRank), std::pair(0, 248));
    // The bot offsets span 98 to 198, wholly inside the second band, whose index is 5.
    EXPECT_EQ(data.RankBotOpponentValue.Get(), 5);

    Record(200, 120, {1, 1});
    EXPECT_EQ(rank.finalRank, 540);
    Record(300, 180, {1, 1});
    EXPECT_EQ(rank.finalRank, rank.newAlgoRank + 33);
    EXPECT_EQ(rank.botOpponentValue, 5);
}

TEST_F(Opponents, NoNameComesBackBeforeAllHaveBeenUsedEvenAfterARestart) {
    names.fakeDataProbability = 100;
    std::set<std::string> seen;
    // Each Init stands for a restart; the stored cursor carries on and is back at 0 after a full
    // round.
    for (size_t count = 0; count < assets.spriteAvtars.size(); ++count) {
        names.Init();
        seen.insert(names.GetFakeBotData().botName);
    }
    EXPECT_EQ(seen.size(), assets.spriteAvtars.size());
    EXPECT_EQ(data.CurrentBotNameIndex.Get(), 0);

    // A guest name must not use up a place in the order.
    names.fakeDataProbability = 0;
    EXPECT_THAT(names.GetFakeBotData().botName, testing::MatchesRegex("GUEST_[0-9]{5}"));
    EXPECT_EQ(data.CurrentBotNameIndex.Get(), 0);
    for (const int index : {-1, 0, 36}) EXPECT_FALSE(names.GetFakeBotData(index));
}

TEST_F(Opponents, AStaleOrderOfNamesIsReplaced) {
    names.fakeDataProbability = 100;
    // An unreadable entry is tolerated, but a cursor outside the list (3 of three entries, or -1)
    // or an unknown name such as 99 forces a new order.
    const std::tuple<std::string, int, bool> cases[]{
        {"2,x,0,1", 1, true}, {"2,0,1", 3, false}, {"2,99,1", 1, false}, {"2,0,1", -1, false}};
    for (const auto& [order, cursor, isKept] : cases) {
        data.RandomBotNamesArray = order;
        data.CurrentBotNameIndex = cursor;
        names.Init();
        EXPECT_EQ(data.RandomBotNamesArray.Get() == order, isKept) << order;
        EXPECT_GE(names.GetFakeBotData().botSpriteIndex, 0);
    }
}

TEST_F(Opponents, OnlyTheFirstEntryOfThePlayersPuckSetLeavesTheBand) {
    data.puckIndex = 1;
    // Removing one 1 leaves 2 and 1, so both must still turn up.
    const ai::PlayerLevelBotConfiguration band{.puckIndex = {1, 2, 1}};
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) drawn.insert(band.GetPuckIndex());
    EXPECT_EQ(drawn, (std::set{1, 2}));
}

TEST_F(Opponents, InventedCardsAreBelievable) {
    names.Init();
    data.puckIndex = 1;
    for (int round = 0; round < 500; ++round) {
        Record(round % 40, round % 40 / 2);
        data.zaridePlayerData.xpLevel = 1 + round % 70;
        // Set after Record, which would replace it; the values run from -2 to 10.
        rank.botOpponentValue = round % 13 - 2;
        const core::PlayerProfile card = ai::OfflineAIGameMode::OnFetchFakeOnlinePlayerData(false);
        const core::ZaridePlayerData& record = card.zaridePlayerData;
        EXPECT_NE(card.puckIndex, 1);
        EXPECT_GE(record.totalGames, 1);
        // Current streak, best streak, wins and games may not decrease in that order.
        EXPECT_TRUE(std::ranges::is_sorted(
            std::array{0, record.currentWinStreak, record.bestWinStreak, record.totalWin, record.totalGames}));
        EXPECT_LE(record.currentxp, data.xpData.experienceDetails.at(record.xpLevel).experience);
    }
}

}  // namespace
