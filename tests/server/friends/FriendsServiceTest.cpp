/*
 * Runs a FriendsService in process and checks who hears of whose presence and challenges. A login
 * asks the fixture's lookup for an identity, addUser then brings the connection online, and what
 * the service sends piles up in each peer until Heard empties it. Friends come from the identity,
 * not from the client's own claim. Since Heard clears as it reads, a test calls it first to ignore
 * what came before.
 */
#include <deque>

#include <gmock/gmock.h>

#include "../RecordingPeer.h"
#include "server/friends/FriendsService.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Friends : public testing::Test {
protected:
    // The id doubles as the token. The login's own reply is thrown away, so that a test hears only
    // what follows.
    RecordingPeer& LogIn(const std::string& id) {
        RecordingPeer& peer = peers.emplace_back(service);
        peer.Say(R"(40{"token":")" + id + R"("})");
        peer.Heard();
        return peer;
    }

    // `claimedFriends` is only what the client says. The answer is left unheard for the test to
    // check.
    RecordingPeer& Register(const std::string& id, const std::string& claimedFriends) {
        RecordingPeer& peer = LogIn(id);
        peer.Say(R"(42["addUser",{"facebookId":")" + id + R"(","friendIds":")" + claimedFriends + R"("}])");
        return peer;
    }

    std::map<std::string, std::set<std::string>> friendships{{"A", {"B"}}, {"B", {"A"}}, {"X", {}}};
    FriendsService service{[this](const std::string& id, const auto& answer) {
        // Answers within the call and reads `friendships` at each login, so a test may change them
        // between logins. An unknown id gets no identity.
        answer(friendships.contains(id) ? std::optional(Identity{id, id, "Name " + id, friendships[id]})
                                        : std::nullopt);
    }};
    // A deque keeps references to earlier peers valid as more are added. Declared last, it is
    // destroyed first, so the connections end while the service still lives.
    std::deque<RecordingPeer> peers;
};

TEST_F(Friends, SeeEachOtherComeAndGoButAStrangerSeesNothing) {
    RecordingPeer& a = Register("A", "B,X");
    RecordingPeer& stranger = Register("X", "A,B");
    RecordingPeer& b = Register("B", "A");
    EXPECT_THAT(b.Heard(), ElementsAre(R"(42["onGetOnlineFriends",{"friends":["A"]}])"));
    EXPECT_THAT(a.Heard(),
                ElementsAre(R"(42["onGetOnlineFriends",{"friends":[]}])", R"(42["onFriendOnline",{"id":"B"}])"));

    // This second B takes over the id, so the end of the first must not tell A that B has gone.
    RecordingPeer& newer = Register("B", "A");
    a.Heard();
    b.Drop();
    EXPECT_THAT(a.Heard(), IsEmpty()) << "the newer connection holds the id";
    newer.Drop();
    EXPECT_THAT(a.Heard(), ElementsAre(R"(42["onFriendOffline",{"id":"B"}])"));
    EXPECT_THAT(stranger.Heard(), ElementsAre(R"(42["onGetOnlineFriends",{"friends":[]}])"));
}

TEST_F(Friends, AFriendshipMadeWhileOneWasConnectedCounts) {
    RecordingPeer& a = Register("A", "B");
    // A's identity was fetched before this and lists only B. The friendship is known from X's
    // login alone, yet X must see A both online and leaving.
    friendships["X"] = {"A"};
    RecordingPeer& x = Register("X", "A");
    EXPECT_THAT(x.Heard(), ElementsAre(R"(42["onGetOnlineFriends",{"friends":["A"]}])"));
    a.Drop();
    EXPECT_THAT(x.Heard(), ElementsAre(R"(42["onFriendOffline",{"id":"A"}])"));
}

TEST_F(Friends, DropForgedAndIncompleteMessages) {
    RecordingPeer& b = Register("B", "A");
    b.Heard();
    const std::string terms = R"("roomIndex":0,"gameMode":0,"gameType":1,"res":0}])";
    // The first of each pair is who logs in, whatever the message claims. The cases cover a false
    // sender, a receiver who is no friend, a room not named for the pair ("AB" for A and B), and
    // missing or mistyped parts.
    const std::pair<const char*, std::string> cases[] = {
        {"X", R"(42["addUser",{"facebookId":"A","friendIds":"B"}])"},
        {"X", R"(42["sendChallenge",{"challenger":"X","receiver":"B","roomName":"XB",)" + terms},
        {"X", R"(42["sendChallenge",{"challenger":"A","receiver":"B","roomName":"AB",)" + terms},
        {"X", R"(42["manageChallenge",{"challenger":"B","receiver":"A","roomName":"BA",)" + terms},
        {"X", R"(42["manageChallenge",{"challenger":"B","receiver":"X","roomName":"BX",)" + terms},
        {"A", R"(42["sendChallenge",{"challenger":"A","receiver":"B","roomName":"elsewhere",)" + terms},
        {"A", R"(42["sendChallenge",{"challenger":"A","receiver":"B","roomName":"AB"}])"},
        {"A", R"(42["sendChallenge",7])"},
        {"A", R"(42["sendChallenge"])"},
    };
    for (const auto& [sender, message] : cases) {
        RecordingPeer& peer = LogIn(sender);
        peer.Say(message);
        EXPECT_THAT(b.Heard(), IsEmpty()) << message;
        EXPECT_FALSE(peer.IsClosed()) << message;
    }
    // The complete message does arrive, which shows that the silence above came from the faults in
    // those messages.
    LogIn("A").Say(R"(42["sendChallenge",{"challenger":"A","receiver":"B","roomName":"AB",)" + terms);
    EXPECT_THAT(b.Heard(), ElementsAre(testing::StartsWith(R"(42["onGetChallenge",)")));
}

TEST_F(Friends, CloseAConnectionThatDoesNotLogInOrSpeaksNonsense) {
    EXPECT_TRUE(LogIn("nobody").IsClosed());
    for (const char* text : {R"(42["addUser",{}])", "", "9", "42", "42[]", "42{}"}) {
        RecordingPeer& peer = peers.emplace_back(service);
        peer.Say(text);
        EXPECT_TRUE(peer.IsClosed()) << text;
    }
}

TEST_F(Friends, RefuseAnotherNamespaceByNameOnlyWhereItIsShortAndPlain) {
    RecordingPeer& peer = peers.emplace_back(service);
    peer.Heard();
    peer.Say("40/admin,{}");
    EXPECT_THAT(peer.Heard(), ElementsAre(R"(44/admin,{"message":"Invalid namespace"})"));
    EXPECT_FALSE(peer.IsClosed());

    // What could only have come in a binary frame, and what is too long or holds controls to be told back.
    const std::string unreadable[] = {"40/\xFF\xFE,{}", "40/" + std::string(32 * 1024, 'n') + ",{}", "40/ad\nmin,{}",
                                      "40/\u00E9\xC3,{}", "42/\xFF,[\"addUser\",{}]"};
    // In the fourth text, \xC3 opens a two-byte UTF-8 sequence that the comma cannot complete.
    for (const std::string& text : unreadable) {
        RecordingPeer& other = peers.emplace_back(service);
        other.Heard();
        other.Say(text);
        EXPECT_THAT(other.Heard(), IsEmpty()) << testing::PrintToString(text.substr(0, 12));
        EXPECT_TRUE(other.IsClosed()) << testing::PrintToString(text.substr(0, 12));
    }
}

}  // namespace
}  // namespace server
