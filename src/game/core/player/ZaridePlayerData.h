#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/player/SkillShotPlayerData.h"

namespace game::core {

struct OneTimePurchaseModel {
    bool isRemoveAdPurchased = false;
    bool isStarterPackPurchased = false;
};
BOOST_DESCRIBE_STRUCT(OneTimePurchaseModel, (), (isRemoveAdPurchased, isStarterPackPurchased))

/// A player's progress, as the backend keeps it.
struct ZaridePlayerData {
    static constexpr int kAimAssistsNotGiven = -1;
    /// The length of `lastPlayedGames` and `lastTenGameAccuracy`.
    static constexpr size_t kRecentGames = 10;

    /// Raises the level as often as the points allow, and announces the change.
    void AddXp(int experience);
    /// The copy that may be sent to another player.
    ZaridePlayerData ForOtherPlayers() const {
        ZaridePlayerData copy = *this;
        copy.deviceId.clear();
        return copy;
    }

    std::string deviceId;
    /// Midnight of the day of the last save.
    std::string lastLoginDate;
    std::string leaderboardRewardDate;
    int coins = 0;
    int gems = 0;
    int aimAssists = kAimAssistsNotGiven;
    int xpLevel = 1;
    /// Gathered inside the current level.
    int currentxp = 0;
    int totalxp = 0;
    int totalGames = 0;
    /// The last entry is today's.
    std::vector<int> gamesPerDay;
    int totalWin = 0;
    int activeDays = 1;
    /// Oldest first, 1 for a win and 0 for a loss, like `history`.
    std::vector<int> lastPlayedGames;
    std::vector<int> history;
    int currentWinStreak = 0;
    int bestWinStreak = 0;
    std::vector<float> lastTenGameAccuracy;
    float overallAccuracy = 0;
    std::string inventoryData;
    bool isPaidUser = false;
    OneTimePurchaseModel iapPacks;
    /// Unix time in milliseconds.
    std::string regTime;
    std::string freeRewardTimeData;
    int chestOpen = 0;
    std::optional<SkillShotPlayerData> skillShotPlayerData;
};
BOOST_DESCRIBE_STRUCT(ZaridePlayerData, (),
                      (deviceId, lastLoginDate, leaderboardRewardDate, coins, gems, aimAssists, xpLevel, currentxp,
                       totalxp, totalGames, gamesPerDay, totalWin, activeDays, lastPlayedGames, history,
                       currentWinStreak, bestWinStreak, lastTenGameAccuracy, overallAccuracy, inventoryData, isPaidUser,
                       iapPacks, regTime, freeRewardTimeData, chestOpen, skillShotPlayerData))
/// Writes an empty text as null, the absent value. Reading takes null and "" alike, for records saved either way.
void WriteJson(base::JsonWriter& writer, const ZaridePlayerData& record);

}  // namespace game::core
