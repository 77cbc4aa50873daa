#include "SocketFixture.h"
#include "base/Files.h"
#include "platform/net/ServerLink.h"
#include "platform/net/SocialClient.h"
#include "platform/net/SocketIoClient.h"
#include "server_support/NodePeer.h"
#include "server_support/SocialPlayer.h"

namespace {

using engine::SocialError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class FriendsClients : public test::SocketFixture, public engine::Tracked {
protected:
    void Record(engine::FriendsSocket& socket, std::initializer_list<std::string> events) {
        for (const std::string& event : events) {
            socket.On(event).Add(this, [this, event](const std::string& json) { log.push_back(event + json); });
        }
    }

    /// Makes the request with a callback, and waits for the answer.
    template <class... Result>
    std::tuple<SocialError, Result...> Ask(auto request) {
        std::optional<std::tuple<SocialError, Result...>> answer;
        request([&](SocialError error, const Result&... result) { answer.emplace(error, result...); });
        EXPECT_FALSE(answer) << "answered inside the request";
        Await([&] { return answer.has_value(); });
        return *answer;
    }

    SocialError SignIn(engine::SocialNetwork& social, const engine::SocialCredentials& credentials) {
        return std::get<0>(Ask([&](auto done) { social.SignIn(credentials, done); }));
    }

    std::tuple<SocialError, bool> Invite(engine::SocialNetwork& social, const std::string& name) {
        return Ask<bool>([&](auto answer) { social.Invite(name, answer); });
    }

    void SetUp() override { link.gameToken = test::HttpClient(Port()).gameToken; }

    platform::ServerLink link{platform::ServerAddress::Loopback(server->Ports()),
                              [this](auto action) { world.Post(action); }};
    std::vector<std::string> log;
};

TEST_F(FriendsClients, TheSocketTalksToTheReferenceServer) {
    const test::ChildProcess reference = test::StartNodePeer("server.js", {}, folder);
    std::string token = "stale";
    platform::SocketIoClient socket("ws://127.0.0.1:" + reference.AwaitLine("port "), [&] { return token; });
    Record(socket, {"connect", "connect_error", "disconnect", "reconnecting", "reconnect", "echoed"});
    socket.On("connect").Add(this, [&](const std::string&) { socket.Emit("echo", "1"); });

    socket.Connect();
    socket.Emit("echo", R"({"name":"आशा"})");
    EXPECT_THAT(Take(log, 1), ElementsAre("connect_error"));
    token = "valid";
    EXPECT_THAT(Take(log, 5),
                ElementsAre("reconnecting", "reconnect", "connect", "echoed1", R"(echoed{"name":"आशा"})"));

    socket.Emit("cut", "{}");
    Record(socket, {"ponged"});
    Await([&] { return log.size() >= 5 && log.back() == "ponged{}"; });
    EXPECT_THAT(log, testing::IsSupersetOf({"disconnect", "reconnect", "connect", "echoed1"}));

    EXPECT_TRUE(socket.IsConnected());
    socket.Close();
    EXPECT_FALSE(socket.IsConnected());
    Await([&] { return reference.Output().find("gone: client namespace disconnect") != std::string::npos; });
}

TEST_F(FriendsClients, TheSocketTalksToOurServer) {
    test::SocialPlayer asha(Port(), "Asha");
    test::SocialPlayer bimal(Port(), "Bimal");
    asha.Befriend(bimal);
    const auto open = [&](const test::SocialPlayer& player) {
        auto socket = std::make_unique<platform::SocketIoClient>(Address(), [&] { return player.login.token; });
        socket->Connect();
        socket->Emit("addUser", R"({"facebookId":")" + player.account.socialId + "\"}");
        return socket;
    };
    const auto watcher = open(asha);
    Record(*watcher, {"onGetOnlineFriends", "onFriendOnline", "onFriendOffline"});
    EXPECT_THAT(Take(log, 1), ElementsAre(R"(onGetOnlineFriends{"friends":[]})"));

    const std::string payload = R"({"id":")" + bimal.account.socialId + "\"}";
    const auto visitor = open(bimal);
    EXPECT_THAT(Take(log, 1), ElementsAre("onFriendOnline" + payload));
    visitor->Close();
    EXPECT_THAT(Take(log, 1), ElementsAre("onFriendOffline" + payload));
}

TEST_F(FriendsClients, ASocialLoginSurvivesARestartUntilItIsRevoked) {
    const std::string file = folder / "state/social-login";
    platform::SocialClient social(link, file);
    EXPECT_EQ(std::get<0>(Invite(social, "Bimal")), SocialError::NotSignedIn);
    EXPECT_EQ(SignIn(social, {"A", "long enough", true}), SocialError::InvalidName);
    EXPECT_EQ(SignIn(social, {"Asha", "short", true}), SocialError::InvalidPassword);
    EXPECT_EQ(SignIn(social, {"Asha", "long enough", true}), SocialError::None);
    EXPECT_EQ(SignIn(social, {"Asha", "long enough", true}), SocialError::NameTaken);
    EXPECT_EQ(SignIn(social, {"Asha", "a wrong one"}), SocialError::WrongNameOrPassword);
    EXPECT_EQ(std::get<0>(Invite(social, "Bimal")), SocialError::NoFriendsPermission);
    Ask([&](auto done) { social.AllowFriends(done); });

    platform::SocialClient restarted(link, file);
    EXPECT_THAT(restarted.CurrentLogin().value().permissions, ElementsAre("public_profile", "user_friends"));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    EXPECT_THAT(base::ReadFile(file).value(), testing::Not(HasSubstr("long enough")));

    social.SignOut();
    EXPECT_FALSE(platform::SocialClient(link, file).CurrentLogin());
    Await([&] { return std::get<0>(Invite(restarted, "Bimal")) == SocialError::NotSignedIn; });
    EXPECT_FALSE(restarted.CurrentLogin());
}

TEST_F(FriendsClients, AnInvitationIsListedAcceptedAndShowsInTheProfile) {
    platform::SocialClient social(link, folder / "social-login");
    SignIn(social, {"Asha", "long enough", true, true});
    test::SocialPlayer bimal(Port(), "Bimal");
    bimal.http.Call(protocol::Invite{bimal.account.accessToken, "Asha"});

    using People = std::vector<engine::SocialPerson>;
    const People received = std::get<People>(Ask<People>([&](auto answer) { social.ListInvitations(answer); }));
    ASSERT_THAT(received,
                ElementsAre(testing::Field(&engine::SocialPerson::pictureUrl, StartsWith("http://127.0.0.1:"))));
    EXPECT_EQ(Invite(social, "Nobody"), std::tuple(SocialError::UnknownName, false));
    EXPECT_EQ(Invite(social, "Asha"), std::tuple(SocialError::OwnName, false));
    EXPECT_EQ(Invite(social, received[0].name), std::tuple(SocialError::None, true));

    const auto [error, json] =
        Ask<std::string>([&](auto answer) { social.QueryGraph(std::string(protocol::kProfileQuery), answer); });
    const auto profile = base::FromJson<protocol::GraphProfile>(json);
    EXPECT_THAT(profile.picture.data.url, StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(profile.friends.data.at(0).picture.data.url, received[0].pictureUrl);
}

}  // namespace
