#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/core/Enums.h"
#include "game/economy/inventory/Key.h"

namespace game::core {

struct KeyProbablility {
    KeyType keyType = KeyType::BRONZE;
    /// In percent.
    int probabilityOfKey = 0;
};
BOOST_DESCRIBE_STRUCT(KeyProbablility, (), (keyType, probabilityOfKey))

/// One tier of online play. The queries without an argument follow the match that `GameManager` is setting up.
struct RoomModel {
    int GetEntryCoins() const;
    int GetEntryCoins(GameType gameType) const { return gameType == GameType::TwoVsTwo ? entryCoins2v2 : entryCoins; }
    int GetWinCoins() const;
    /// Coins of each colour.
    int GetPucks() const;
    /// Draws the key for a win.
    economy::Key GetKey() const;
    /// The type that a draw from 0 to 100 stands for.
    KeyType KeyTypeOf(int draw) const;

    /// Also the tier's position in the list.
    int roomId = 0;
    /// A term.
    std::string roomName;
    int entryCoins = 0;
    int winCoins = 0;
    int entryCoins2v2 = 0;
    int winCoins2v2 = 0;
    int pucks = 0;
    int pucks2v2 = 0;
    /// The extra coins that the game-over screen offers.
    int reward = 0;
    int freeStylePucks = 0;
    int winXP = 0;
    int loseXP = 0;
    int botIndex = 0;
    int aimAssistMinCost = 0;
    int aimAssistMaxCost = 0;
    std::vector<KeyProbablility> keyProbablilities;
};
BOOST_DESCRIBE_STRUCT(RoomModel, (),
                      (roomId, roomName, entryCoins, winCoins, entryCoins2v2, winCoins2v2, pucks, pucks2v2, reward,
                       freeStylePucks, winXP, loseXP, botIndex, aimAssistMinCost, aimAssistMaxCost, keyProbablilities))

}  // namespace game::core
