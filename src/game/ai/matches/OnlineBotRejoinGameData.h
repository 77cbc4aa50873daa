#pragma once

#include "game/core/player/ZaridePlayerData.h"
#include "game/rules/snapshot/GameData.h"

namespace game::ai {

/// What a saved match keeps of an invented opponent's card.
struct BotProfile {
    std::string playerName;
    int strikerIndex = 0;
    int strikerLevel = 0;
    int puckIndex = 0;
    int playerRank = 0;
    int botSpriteIndex = 0;
    core::ZaridePlayerData zaridePlayerData;
};
BOOST_DESCRIBE_STRUCT(BotProfile, (),
                      (playerName, strikerIndex, strikerLevel, puckIndex, playerRank, botSpriteIndex, zaridePlayerData))

/// An unfinished match against invented opponents.
struct OnlineBotRejoinGameData {
    int randomTurnIndex = 0;
    rules::GameData rejoinGameData;
    std::vector<BotProfile> onlineBotPlayerProfiles;
    /// The device's uptime in seconds.
    std::int64_t connectionInterruptionTime = 0;
};
BOOST_DESCRIBE_STRUCT(OnlineBotRejoinGameData, (),
                      (randomTurnIndex, rejoinGameData, onlineBotPlayerProfiles, connectionInterruptionTime))

}  // namespace game::ai
