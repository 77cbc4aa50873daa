#pragma once

#include <string>

#include "game/Game.h"

namespace game::services {

/// A friend on the social network who also plays.
struct ZarideFacebookFriend {
    std::string VavaduZozududID;
    std::string FacebookID;
    std::string FacebookName;
    /// The picture's address.
    std::string FacebookProfileImage;
    /// The experience level; -1 while unknown.
    int xp = -1;
    std::string DateCreated;
    std::string DateModified;
    /// Filled in by the friends screen once it has downloaded the picture.
    Sprite profile;
};

/// What friends may see of a player's saved record.
struct ZarideFacebookFriendsData {
    std::string VavaduZozududID;
    int xp = -1;
    std::string DateCreated;
    std::string DateModified;
};

}  // namespace game::services
