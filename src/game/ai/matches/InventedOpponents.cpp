/*
 * Makes up the level, match record and belongings of invented opponents from the player's own data
 * and configured ranges. InventRecord draws the figures in a chain, each bounded by the one
 * before, so that the record agrees with itself: wins never exceed games, and streaks never exceed
 * wins. The settings behind it are loaded once and shared through InventedOpponents::Get.
 */
#include "game/ai/matches/InventedOpponents.h"

#include "game/ai/matches/RankCalculator.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"

namespace game::ai {
namespace {

using core::DataManager;

constexpr int kMaxWinPercentage = 90;
constexpr IntSpan kAverageAccuracy{40, 69};
constexpr IntSpan kRecentAccuracy{0, 89};

/// Within `usual` as far as `limit` allows, and from `least` when it does not allow that at all.
int DrawStreak(IntSpan usual, int least, int limit) {
    // For a usual range of 3 to 8 and a least of 1, a limit of 20 draws from 3 to 8, a limit of 5
    // from 3 to 5, and a limit of 2 from 1 to 2.
    return IntSpan{limit <= usual.low ? least : usual.low, std::min(limit, usual.high)}.Draw();
}

}  // namespace

int PlayerLevelBotConfiguration::GetPuckIndex() const {
    std::vector<int> others = puckIndex;
    if (const auto own = std::ranges::find(others, DataManager::Instance->puckIndex.Get()); own != others.end())
        others.erase(own);
    // If the band lists nothing but the player's own set, that set is given after all.
    return DrawFrom(others.empty() ? puckIndex : others);
}

core::ZaridePlayerData BotProfileData::InventRecord() const {
    const DataManager& data = *DataManager::Instance;
    core::ZaridePlayerData record;
    record.xpLevel = GetXPLevel(data.zaridePlayerData.xpLevel);
    // The level has to be drawn first, as it picks the table entry that caps the experience.
    record.currentxp = Random::Range(0, data.xpData.experienceDetails.at(record.xpLevel).experience);
    record.totalGames = GetTotalMatchesPlayed(data.zaridePlayerData.totalGames);
    record.totalWin = GetTotalMatchesWon(record.totalGames);
    record.bestWinStreak = GetBestWinStreak(record.totalWin);
    record.currentWinStreak = GetCurrentWinStreak(record.bestWinStreak);
    // Accuracy is kept as a sum over all games: 50 games at 60 percent are stored as 3000.
    record.overallAccuracy = float(record.totalGames) * float(kAverageAccuracy.Draw());
    record.lastTenGameAccuracy = {float(kRecentAccuracy.Draw())};
    return record;
}

int BotProfileData::GetXPLevel(int playersLevel) const {
    const int topLevel = static_cast<int>(DataManager::Instance->xpData.experienceDetails.size()) - 1;
    // Level 0 is never given. The table needs at least two entries, because std::clamp requires a
    // low bound no higher than the high one.
    return std::clamp(playersLevel + xpLevelDifference.Draw(), 1, topLevel);
}

int BotProfileData::GetTotalMatchesPlayed(int playersGames) const {
    const int first = totalMatchDifference.Draw();
    // Taking the lower of two draws favours small differences: 10 and 40 give 10. At least one
    // game is always reported.
    return std::max(1, playersGames + std::min(first, totalMatchDifference.Draw()));
}

int BotProfileData::GetTotalMatchesWon(int games) const {
    const int percentage = winPercentageDifference.Draw() + RankCalculator::Instance->gameWinPercentage;
    // The product is formed in 64 bits so that a large number of games cannot overflow. The
    // division rounds down: 7 games at 55 percent give 3 wins.
    return static_cast<int>(std::int64_t{games} * std::clamp(percentage, 0, kMaxWinPercentage) / 100);
}

int BotProfileData::GetBestWinStreak(int wins) const {
    return wins == 0 ? 0 : DrawStreak(bestWinStreakRange, 1, wins);
}

int BotProfileData::GetCurrentWinStreak(int bestStreak) const {
    return DrawStreak(currentWinStreakRange, 0, bestStreak);
}

const InventedOpponents& InventedOpponents::Get() {
    // Loaded on the first call and kept for the rest of the run, so the references handed out stay
    // valid.
    static const auto settings = core::Utility::LoadSettings<InventedOpponents>("computer/opponents");
    return settings;
}

const PlayerLevelBotConfiguration& InventedOpponents::GetPlayerLevelBotConfiguration() const {
    for (const PlayerLevelBotConfiguration& band : playerLevelBotConfigurations) {
        if (band.playerLevel.Contains(DataManager::Instance->zaridePlayerData.xpLevel)) return band;
    }
    // Relies on at least one band being configured.
    return playerLevelBotConfigurations.back();
}

int InventedOpponents::GetRematchPossibility(int roomId) const {
    const auto entry = std::ranges::find(rematchPossibility, roomId, &AIRematchPossibility::roomId);
    return entry != rematchPossibility.end() ? entry->possibility : 0;
}

}  // namespace game::ai
