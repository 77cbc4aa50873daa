#pragma once

#include <optional>

#include "game/Game.h"
#include "game/core/player/PlayerProfile.h"

namespace game::rules {
class BasePlayer;
}

namespace game::online {

/// One seat of an online match. Seat k plays for team k mod 2.
struct NetworkPlayerData {
    bool IsLocalPerson() const { return isLocal && !isBot; }

    /// A person's number in the room, or the player id of a computer seat.
    int networkID = 0;
    /// False while the person of a seat in two against two is out of the room.
    bool isConnected = true;
    /// This device's player, or the computer partner that this device invented.
    bool isLocal = false;
    bool isBot = false;
    /// Nothing while the seat is empty.
    std::optional<core::PlayerProfile> playerProfile;
    Ref<rules::BasePlayer> onlinePlayer;
};
BOOST_DESCRIBE_STRUCT(NetworkPlayerData, (), (networkID, isConnected, isLocal, isBot, playerProfile))

}  // namespace game::online
