#pragma once

#include "game/Game.h"
#include "game/core/player/ZaridePlayerData.h"

namespace game::core {

/// The card that opponents exchange before a match, and that invented opponents are given.
struct PlayerProfile {
    /// The local player's name, picture, equipment and record, the record without its device identifier.
    static PlayerProfile OfLocalPlayer();

    std::string playerName;
    std::string imageUrl;
    /// Means nothing on another device, so it is not part of the card's JSON.
    Sprite sprite;
    int strikerIndex = 0;
    int strikerLevel = 0;
    std::string userId;
    int puckIndex = 0;
    int playerRank = 0;
    int botIndex = 0;
    int roomId = 0;
    ZaridePlayerData zaridePlayerData;
    /// An invented opponent's place in the list of names, or -1 for an invented guest.
    int fakeBotIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerProfile, (),
                      (playerName, imageUrl, strikerIndex, strikerLevel, userId, puckIndex, playerRank, botIndex,
                       roomId, zaridePlayerData, fakeBotIndex))

}  // namespace game::core
