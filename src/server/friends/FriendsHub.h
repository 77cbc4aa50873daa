#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "server/sockets/Identity.h"

namespace server {

class Peer;

/// Who is online, and the relay of challenges between friends. Ids in a payload are believed only where they agree
/// with the sender's login; anything else is dropped without an answer. Nothing is stored.
class FriendsHub {
public:
    void OnEvent(Peer& peer, const Identity& sender, std::string_view event, std::string_view payload);
    void OnGone(const Peer& peer, const Identity& sender);

private:
    struct Presence {
        Peer* peer;
        std::set<std::string> friendIds;
    };

    void AddUser(Peer& peer, const Identity& sender, std::string_view payload);
    void SendChallenge(const Identity& sender, std::string_view payload);
    void ManageChallenge(const Identity& sender, std::string_view payload);
    void TellFriends(const std::string& id, const std::string& event);
    /// Null unless `friendId` is online and a friend of the sender.
    Peer* FindFriend(const Identity& sender, const std::string& friendId) const;

    std::unordered_map<std::string, Presence> online;
};

}  // namespace server
