#pragma once

#include "game/ai/Settings.h"

namespace game::core {
struct ZaridePlayerData;
}

namespace game::ai {

/// What opponents own while the player's experience is within `playerLevel`.
struct PlayerLevelBotConfiguration {
    int GetStrikerIndex() const { return DrawFrom(strikerIndex); }
    /// From the band's list less its first entry of the player's own set, so a band that lists a set twice may give it.
    int GetPuckIndex() const;

    IntSpan playerLevel;
    std::vector<int> strikerIndex;
    std::vector<int> puckIndex;
    int strikerLevel = 1;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelBotConfiguration, (), (playerLevel, strikerIndex, puckIndex, strikerLevel))

/// How the record of an opponent of one strength differs from the player's.
struct BotProfileData {
    core::ZaridePlayerData InventRecord() const;

    int GetXPLevel(int playersLevel) const;
    int GetTotalMatchesPlayed(int playersGames) const;
    int GetTotalMatchesWon(int games) const;
    int GetBestWinStreak(int wins) const;
    int GetCurrentWinStreak(int bestStreak) const;

    IntSpan totalMatchDifference;
    IntSpan xpLevelDifference;
    IntSpan winPercentageDifference;
    IntSpan currentWinStreakRange;
    IntSpan bestWinStreakRange;
};
BOOST_DESCRIBE_STRUCT(BotProfileData, (),
                      (totalMatchDifference, xpLevelDifference, winPercentageDifference, currentWinStreakRange,
                       bestWinStreakRange))

struct AIRematchPossibility {
    int roomId = 0;
    /// In percent.
    int possibility = 0;
};
BOOST_DESCRIBE_STRUCT(AIRematchPossibility, (), (roomId, possibility))

/// What makes an invented opponent look like somebody of the player's own standing.
struct InventedOpponents {
    static const InventedOpponents& Get();

    /// For the player's level; beyond every band, the last.
    const PlayerLevelBotConfiguration& GetPlayerLevelBotConfiguration() const;
    /// 0 for a tier that is not listed.
    int GetRematchPossibility(int roomId) const;

    std::vector<PlayerLevelBotConfiguration> playerLevelBotConfigurations;
    /// By strength.
    std::vector<BotProfileData> botProfileDatas;
    std::vector<AIRematchPossibility> rematchPossibility;
};
BOOST_DESCRIBE_STRUCT(InventedOpponents, (), (playerLevelBotConfigurations, botProfileDatas, rematchPossibility))

}  // namespace game::ai
