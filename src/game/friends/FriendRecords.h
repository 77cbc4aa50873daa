#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace game::friends {

/// The friends of the player who are on the friends server now, by social id.
struct FriendSocketData {
    std::vector<std::string> friends;
};
BOOST_DESCRIBE_STRUCT(FriendSocketData, (), (friends))

/// One challenge, as sent and while it is being answered.
struct ChallengerModel {
    std::string challenger;
    std::string receiver;
    /// The challenger's social id followed by the receiver's.
    std::string roomName;
    /// The `roomId` of the tier, which the receiver reads as its place in the list of tiers.
    int roomIndex = 0;
    /// A `CarromGame`.
    int gameMode = 0;
    /// A `GameType`: 1 one against one, 2 two against two.
    int gameType = 1;
};
BOOST_DESCRIBE_STRUCT(ChallengerModel, (), (challenger, receiver, roomName, roomIndex, gameMode, gameType))

enum class ChallengeResponse { ACCEPTED = 0, REJECTED = 1, WAITFOR2MINS = 2 };

/// The answer to a challenge.
struct ResponseModel {
    std::string challenger;
    std::string receiver;
    std::string roomName;
    int roomIndex = 0;
    int gameMode = 0;
    int res = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseModel, (), (challenger, receiver, roomName, roomIndex, gameMode, res))

}  // namespace game::friends
