/*
 * Computes the local player's rank from the stored record and derives from it how strong computer
 * opponents should be. CalculateRankData is the entry point and leaves its results in the public
 * fields that card creation and matchmaking read. Below ten games the strength comes from
 * beginners' tables; from ten on, recent wins shift the rank into a search window and a bot rank,
 * which is looked up in ranges. Results that a path does not compute keep their earlier values.
 */
#include "game/ai/matches/RankCalculator.h"

#include "game/ai/Settings.h"
#include "game/core/Utility.h"
#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/data/DataManager.h"

namespace game::ai {
namespace {

using core::Utility::GetSumOfElements;

constexpr int kBeginnersGames = 10;
constexpr int kGamesBeforeActivityCounts = 200;
constexpr float kRecentDays = 5;
constexpr float kActivityWeight = 250;
constexpr float kRankForTenGames = 15;
constexpr float kMaxExperienceFactor = 1.7f;
constexpr std::array kBeginnersWinPercentages{100, 80, 70};

// The first range that holds the value wins, both ends included. A value in a gap or beyond the
// ranges gives nullopt, and each caller has its own fallback.
std::optional<int> FindRange(const std::vector<core::VectorInt>& ranges, int value) {
    for (int index = 0; index < std::ssize(ranges); ++index) {
        if (ranges[index].x <= value && value <= ranges[index].y) return index;
    }
    return std::nullopt;
}

}  // namespace

RankCalculator::RankCalculator(GameObject& object)
    : Component(object), rankData(core::BuiltInRecord<RankData>("rankData")) {}

void RankCalculator::CalculateRankData() {
    const core::ZaridePlayerData& record = core::DataManager::Instance->zaridePlayerData;
    totalNumberOfGames = std::max(0, record.totalGames);
    // Without games the percentage would divide by zero, so the rank is left as it was.
    if (totalNumberOfGames > 0) CalculateRank(record);
    if (totalNumberOfGames < kBeginnersGames) {
        botOpponentValue = GetBeginnersOpponent();
    } else {
        CalculateMinAndMaxOffset(GetSumOfElements(record.lastPlayedGames));
    }
}

void RankCalculator::CalculateRank(const core::ZaridePlayerData& record) {
    const auto games = static_cast<float>(totalNumberOfGames);
    gameWinPercentage = static_cast<int>(std::lrint(100.0 * record.totalWin / totalNumberOfGames));
    // With no active days the average is infinite, which turns the activity factor below into 0.
    gamesPerDay = record.activeDays > 0 ? games / float(record.activeDays) : std::numeric_limits<float>::infinity();
    totalNumberOfGamesPlayedIn5Days = GetSumOfElements(record.gamesPerDay);
    // Playing at one's average pace gives 250. For example, 20 games in five days are 4 a day, and
    // against an average of 2 that gives 500.
    factorForLast5DaysGame = float(totalNumberOfGamesPlayedIn5Days) / kRecentDays / gamesPerDay * kActivityWeight;
    numberOfGamesPlayedFactor = std::clamp((games / 100 + 10) / 10, 1.0f, kMaxExperienceFactor);
    // With 500 games the factor is 1.5, so the first part is 1.5 * 500 / 10 * 15 = 1125. A win
    // percentage of 50 with a multiplier of 2 adds 100, for a rank of 1225. The factor stops
    // growing at 700 games.
    newAlgoRank = static_cast<int>(numberOfGamesPlayedFactor * games / 10 * kRankForTenGames +
                                   float(GetMultiPlierForRank()) * float(gameWinPercentage));
    const bool isVeteran = totalNumberOfGames > kGamesBeforeActivityCounts;
    finalRank = isVeteran ? static_cast<int>(factorForLast5DaysGame + float(newAlgoRank)) : newAlgoRank;
}

int RankCalculator::GetMultiPlierForRank() const {
    const auto range = FindRange(rankData.gameRange, totalNumberOfGames);
    // A game count outside the ranges takes the last multiplier, so that table must not be empty.
    return range ? NearestEntry(rankData.multiplier, *range) : rankData.multiplier.back();
}

int RankCalculator::GetBeginnersOpponent() const {
    if (totalNumberOfGames < std::ssize(rankData.firstFive)) return rankData.firstFive[totalNumberOfGames];
    const auto missed =
        std::ranges::count_if(kBeginnersWinPercentages, [&](int mark) { return gameWinPercentage < mark; });
    // The count of missed marks is the index: 75 percent misses 100 and 80 and takes entry 2,
    // while 100 percent takes entry 0.
    return NearestEntry(rankData.fiveToTen, static_cast<int>(missed));
}

void RankCalculator::CalculateMinAndMaxOffset(int recentWins) {
    recentWins = std::min(recentWins, static_cast<int>(core::ZaridePlayerData::kRecentGames));
    const core::VectorInt window = NearestEntry(rankData.playerOffsetData, recentWins);
    // Negative ranks are cut to 0: rank 40 with an offset of -60 gives 0.
    minRank = std::max(0, finalRank + window.x);
    maxRank = std::max(0, finalRank + window.y);
    CalculateRankForBot(std::max(0, finalRank + NearestEntry(rankData.botOffsetData, recentWins).x));
}

void RankCalculator::CalculateRankForBot(int rankForCalculate) {
    const auto range = FindRange(rankData.botRankData, rankForCalculate);
    // A rank outside the ranges keeps the previous strength, and nothing is stored.
    if (!range) return;
    botOpponentValue = NearestEntry(rankData.botIndex, *range);
    core::DataManager::Instance->RankBotOpponentValue = botOpponentValue;
}

}  // namespace game::ai
