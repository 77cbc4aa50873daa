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

TEST(FriendList, ALevelThatIsNotANumberIsUnknown) {
    support::TestWorld table;
    FriendsBackend backend;
    SilentFriendsSocket socket;
    table.world.Provide<Backend>(backend);
    table.world.Provide<engine::FriendsSocket>(socket);
    GameObject& root = table.Root();
    root.CreateChild({}).Add<DataManager>();
    root.CreateChild({}).Add<RoomManager>();
    root.CreateChild({}).Add<GameManager>();
    root.CreateChild({}).Add<services::VavaduZozududManager>();
    root.CreateChild({}).Add<friends::SocketManager>();
    UserHandler& session = root.CreateChild({}).Add<UserHandler>();
    table.Step();

    // The last friend has no entry at all.
    backend.friends = {Pal("a"), Pal("b"), Pal("c"), Pal("d"), Pal("e")};
    backend.entries = {{"a", "7"}, {"b", "seven"}, {"c", ""}, {"d", "4.5"}, {"stranger", "3"}};
    session.FetchFacebookFriends();
    table.Step(3);

    std::vector<int> levels;
    for (const services::ZarideFacebookFriend& each : session.facebookFriends) levels.push_back(each.xp);
    EXPECT_THAT(levels, ElementsAre(7, -1, -1, -1, -1));
}

}  // namespace
}  // namespace game::core
