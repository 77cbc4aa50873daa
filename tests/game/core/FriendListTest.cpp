/*
 * Fetches a player's friends through a scripted backend and checks what the session makes of
 * levels and names. A test fills the backend's two lists and calls Fetch; the session asks for the
 * friends and their entries, joins them by player id and leaves the result in facebookFriends. The
 * answers arrive on later steps, so results may be read only after Fetch has stepped the world.
 */
#include <gmock/gmock.h>

#include "engine/services/Backend.h"
#include "engine/services/FriendsSocket.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/friends/SocketManager.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "support/QuietBackend.h"
#include "support/TestWorld.h"

namespace game::core {
namespace {

using testing::ElementsAre;

// Never connects and drops what is sent, so the SocketManager can run without a server.
class SilentFriendsSocket final : public engine::FriendsSocket {
public:
    void Connect() override {}
    void Close() override {}
    bool IsConnected() const override { return false; }
    void Emit(const std::string&, const std::string&) override {}
};

/// Answers the two friend requests with what the test has put in, and ignores the rest.
class FriendsBackend final : public support::QuietBackend {
public:
    void ListFriends(Answer<std::vector<Friend>> answer) override {
        // Posting delays the answer until the caller has returned, as a reply over a network
        // would. The callback is captured by value because the parameter is gone by then, while
        // the list is read at the moment of answering.
        World::Current().Post([this, answer] { answer.success(friends); });
    }
    void ListFriendEntries(std::string, Answer<std::vector<FriendEntry>> answer) override {
        World::Current().Post([this, answer] { answer.success(entries); });
    }

    std::vector<Friend> friends;
    std::vector<FriendEntry> entries;
};

Backend::Friend Pal(const std::string& id) {
    Backend::Friend pal;
    pal.playerId = id;
    pal.socialId = "social-" + id;
    pal.socialName = "Pal " + id;
    return pal;
}

class FriendList : public testing::Test {
protected:
    FriendList() {
        // The backend and the socket are provided before the managers are added, and the first
        // step comes last, when everything they may look for is in place.
        table.world.Provide<Backend>(backend);
        table.world.Provide<engine::FriendsSocket>(socket);
        GameObject& root = table.Root();
        root.CreateChild({}).Add<DataManager>();
        root.CreateChild({}).Add<RoomManager>();
        root.CreateChild({}).Add<GameManager>();
        root.CreateChild({}).Add<services::VavaduZozududManager>();
        root.CreateChild({}).Add<friends::SocketManager>();
        table.Step();
    }

    void Fetch() {
        session.FetchFacebookFriends();
        // One step would not do for a chain of posted answers, so several are run.
        table.Step(3);
    }

    support::TestWorld table;
    FriendsBackend backend;
    SilentFriendsSocket socket;
    UserHandler& session = table.Root().CreateChild({}).Add<UserHandler>();
};

TEST_F(FriendList, ALevelThatIsNotANumberIsUnknown) {
    // The last friend has no entry at all.
    backend.friends = {Pal("a"), Pal("b"), Pal("c"), Pal("d"), Pal("e")};
    // "4.5" is not cut down to 4: a level counts only if the whole text is an integer, and -1
    // stands for unknown. The stranger has an entry but is no friend, so no sixth level appears.
    backend.entries = {{"a", "7"}, {"b", "seven"}, {"c", ""}, {"d", "4.5"}, {"stranger", "3"}};
    Fetch();

    std::vector<int> levels;
    for (const services::ZarideFacebookFriend& each : session.facebookFriends) levels.push_back(each.xp);
    EXPECT_THAT(levels, ElementsAre(7, -1, -1, -1, -1));
}

TEST_F(FriendList, AFriendsNameShowsWithoutWhatWouldHideOrTurnIt) {
    backend.friends = {Pal("a"), Pal("b"), Pal("c")};
    backend.friends[0].socialName = "Ann\u202ELIVE";
    backend.friends[1].socialName = "\u200B\u200B\u200B";
    Fetch();

    std::vector<std::string> names;
    for (const services::ZarideFacebookFriend& each : session.facebookFriends) names.push_back(each.FacebookName);
    // Characters that hide or turn text are removed one by one and the rest of the name is kept. A
    // name of which nothing remains becomes "GUEST", and a plain one passes unchanged.
    EXPECT_THAT(names, ElementsAre("AnnLIVE", "GUEST", "Pal c"));
}

}  // namespace
}  // namespace game::core
