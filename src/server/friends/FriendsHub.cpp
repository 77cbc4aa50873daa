/*
 * Tracks which players are online and passes presence news and challenges between friends. A
 * connection enters the shared map, keyed by social id, through addUser; until then nobody can
 * reach it. Challenges and answers are parsed, checked against the sender's identity and sent on
 * only if FindFriend gives a peer. Events that fail a check are dropped without a reply. OnGone
 * takes the player out again.
 */
#include "server/friends/FriendsHub.h"

#include <vector>

#include "base/Json.h"
#include "base/Strings.h"
#include "protocol/SocketIo.h"
#include "server/sockets/Conversation.h"

namespace server {
namespace {

// Below every value that the checks accept, so a number left at its default gets the event
// dropped.
constexpr int kMissing = -1;

struct Registration {
    std::string facebookId;
    std::string friendIds;
};
BOOST_DESCRIBE_STRUCT(Registration, (), (facebookId, friendIds))

struct Terms {
    std::string challenger;
    std::string receiver;
    std::string roomName;
    int roomIndex = kMissing;
    int gameMode = kMissing;
    int gameType = kMissing;

    /// Answers go both ways, so either party may be the one who named the room.
    bool AreComplete() const {
        // With challenger 12 and receiver 34, the rooms 1234 and 3412 pass and any other name
        // fails.
        const bool isTheirRoom = roomName == challenger + receiver || roomName == receiver + challenger;
        return isTheirRoom && roomIndex >= 0 && gameMode >= 0 && gameType >= 0;
    }
};
BOOST_DESCRIBE_STRUCT(Terms, (), (challenger, receiver, roomName, roomIndex, gameMode, gameType))

struct Challenge : Terms {
    std::string fName;
};
BOOST_DESCRIBE_STRUCT(Challenge, (Terms), (fName))

struct Answer : Terms {
    int res = kMissing;
};
BOOST_DESCRIBE_STRUCT(Answer, (Terms), (res))

/// Every event's payload is an object with one field.
template <class Value>
void Emit(Peer& peer, const std::string& event, const std::string& field, const Value& value) {
    using namespace protocol::socketio;
    const std::map<std::string, Value> payload{{field, value}};
    peer.Send(Encode({.type = PacketType::Event, .payload = base::ToJson(payload), .event = event}));
}

}  // namespace

void FriendsHub::OnEvent(Peer& peer, const Identity& sender, std::string_view event, std::string_view payload) {
    // Players without a social id would all share one key in the map.
    if (sender.socialId.empty()) return;
    if (event == "addUser") AddUser(peer, sender, payload);
    if (event == "sendChallenge") SendChallenge(sender, payload);
    if (event == "manageChallenge") ManageChallenge(sender, payload);
}

void FriendsHub::OnGone(const Peer& peer, const Identity& sender) {
    const auto presence = online.find(sender.socialId);
    // After a reconnect the entry holds the newer peer, and the old connection's end must not take
    // that player offline.
    if (presence == online.end() || presence->second.peer != &peer) return;
    // This must come before the erase, since TellFriends looks the player up in the map and throws
    // if the entry is gone.
    TellFriends(sender.socialId, "onFriendOffline");
    online.erase(presence);
}

void FriendsHub::AddUser(Peer& peer, const Identity& sender, std::string_view payload) {
    const auto registration = base::TryFromJson<Registration>(payload);
    if (!registration || registration->facebookId != sender.socialId) return;
    online.insert_or_assign(sender.socialId, Presence{&peer, sender.friendIds});

    // Those who connected before the friendship was made learn of it here.
    for (const std::string& id : sender.friendIds) {
        if (const auto other = online.find(id); other != online.end()) other->second.friendIds.insert(sender.socialId);
    }
    std::vector<std::string> onlineFriends = base::Split(registration->friendIds, ',');
    // The client's list is only a request: of 12, 34 and 56, with 34 offline and 56 no friend,
    // just 12 is sent back.
    std::erase_if(onlineFriends, [&](const std::string& id) { return FindFriend(sender, id) == nullptr; });
    Emit(peer, "onGetOnlineFriends", "friends", onlineFriends);
    TellFriends(sender.socialId, "onFriendOnline");
}

void FriendsHub::SendChallenge(const Identity& sender, std::string_view payload) {
    auto challenge = base::TryFromJson<Challenge>(payload);
    if (!challenge || !challenge->AreComplete() || challenge->challenger != sender.socialId) return;
    // Replaces whatever name the payload carried, so the receiver sees the one from the sender's
    // identity.
    challenge->fName = sender.socialName;
    if (Peer* target = FindFriend(sender, challenge->receiver)) Emit(*target, "onGetChallenge", "data", *challenge);
}

void FriendsHub::ManageChallenge(const Identity& sender, std::string_view payload) {
    const auto answer = base::TryFromJson<Answer>(payload);
    // Here the sender is the challenge's receiver, and the answer travels back to the challenger.
    if (!answer || !answer->AreComplete() || answer->res < 0 || answer->receiver != sender.socialId) return;
    if (Peer* target = FindFriend(sender, answer->challenger)) Emit(*target, "onChallengeResponse", "data", *answer);
}

void FriendsHub::TellFriends(const std::string& id, const std::string& event) {
    // Uses the stored list rather than the identity's, so it includes friends that AddUser added
    // later.
    for (const std::string& friendId : online.at(id).friendIds) {
        if (const auto other = online.find(friendId); other != online.end()) Emit(*other->second.peer, event, "id", id);
    }
}

Peer* FriendsHub::FindFriend(const Identity& sender, const std::string& friendId) const {
    const auto other = online.find(friendId);
    if (other == online.end()) return nullptr;
    // One side's list is enough, because the player who connected first may lack a friendship that
    // the later one brought. Null stands for offline and for not a friend alike.
    const bool areFriends = sender.friendIds.contains(friendId) || other->second.friendIds.contains(sender.socialId);
    return areFriends ? other->second.peer : nullptr;
}

}  // namespace server
