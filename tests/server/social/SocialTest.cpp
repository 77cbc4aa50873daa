/*
 * Drives social accounts over HTTP against a running server, once for each database engine:
 * signing in and out, linking to a player, friendships and the records that friends may read. The
 * fixture gives a test its own database and server, Asha with an account and a login, and a
 * visitor whose login changes as the test goes on. Some tests also read the database directly to
 * see what was stored. The AttemptLimiter tests need no server and pass their own times, so they
 * never sleep.
 */
#include <gmock/gmock.h>

#include "protocol/SocialIds.h"
#include "server/AttemptLimiter.h"
#include "server/Server.h"
#include "server/storage/Sql.h"
#include "server_support/ScratchDatabase.h"
#include "server_support/SocialPlayer.h"

namespace {

using namespace protocol;
using namespace std::chrono_literals;
using test::Engine;
using test::HttpClient;
using test::kSocialPassword;
using test::SocialPlayer;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// The order of the members matters: the server needs the database's location, and the clients need
// the port. Destruction runs backwards, so the server is gone before its database. Port 0 lets the
// system pick a free one, which Ports() then tells.
class Social : public testing::TestWithParam<Engine> {
protected:
    test::ScratchDatabase database{GetParam()};
    server::Server server{{.ports = {0, 0, 0}, .database = database.Location()}};
    const std::uint16_t port = server.Ports().game;
    HttpClient visitor{port};
    SocialPlayer asha{port, "Asha"};
};

INSTANTIATE_TEST_SUITE_P(, Social, testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return info.param == Engine::Sqlite ? "Sqlite" : "Postgres"; });

TEST_P(Social, AnAccountOpensOnlyWithItsPasswordAndATokenOnlyUntilSignOut) {
    EXPECT_TRUE(IsSocialId(asha.account.socialId));
    // The third field asks for a new account. "ASHA" is taken because names are compared without
    // regard to case, and an unknown name gets the same code as a wrong password, so the answer
    // does not tell which names exist.
    const std::pair<SocialSignIn, ErrorCode> refusals[] = {
        {{"ASHA", "another password", true}, ErrorCode::NameTaken},
        {{"Asha", "another password"}, ErrorCode::BadCredentials},
        {{"Nobody", kSocialPassword}, ErrorCode::BadCredentials},
        {{"Bimal", "short", true}, ErrorCode::BadRequest},
        {{"Asha ", kSocialPassword, true}, ErrorCode::BadRequest},
        {{"Bi\nmal", kSocialPassword, true}, ErrorCode::BadRequest},
    };
    for (const auto& [request, code] : refusals) EXPECT_EQ(visitor.Try(request).Code(), code) << request.name;

    const SocialLogin again = visitor.Call(SocialSignIn{"asha", kSocialPassword});
    EXPECT_EQ(again.name, "Asha");
    visitor.Call(SocialSignOut{asha.account.accessToken});
    EXPECT_EQ(visitor.Try(LoginWithSocialToken{asha.account.accessToken}).Code(), ErrorCode::BadCredentials);
    EXPECT_EQ(visitor.Call(LoginWithSocialToken{again.accessToken}).playerId, asha.login.playerId);

    server::Sql sql(database.Location());
    EXPECT_THAT(sql.Value<std::string>("SELECT password_hash FROM social_accounts").value(), StartsWith("$argon2id$"));
    // The table must not hold the token as the client knows it.
    EXPECT_NE(sql.Value<std::string>("SELECT token_hash FROM social_tokens").value(), again.accessToken);
}

TEST_P(Social, SigningOutEndsTheLoginsOfThatSignInAlone) {
    // A second sign-in to the same account has a token of its own. The tablet's login comes from
    // that token and Asha's from her first one, so ending the first must leave the tablet and the
    // guest logged in.
    const SocialLogin other = visitor.Call(SocialSignIn{"Asha", kSocialPassword});
    HttpClient tablet(port);
    tablet.loginToken = visitor.Call(LoginWithSocialToken{other.accessToken}).token;
    HttpClient guest(port);
    guest.LogIn("phone");
    asha.http.Call(SocialSignOut{asha.account.accessToken});

    EXPECT_EQ(asha.http.Try(GetPlayerDetails{}).Code(), ErrorCode::NotSignedIn);
    EXPECT_EQ(tablet.Call(GetPlayerDetails{}).playerId, asha.login.playerId);
    EXPECT_EQ(guest.Try(GetPlayerDetails{}).status, 200u);
    visitor.Call(SocialSignOut{other.accessToken});
    EXPECT_EQ(tablet.Try(GetPlayerDetails{}).Code(), ErrorCode::NotSignedIn);
}

TEST_P(Social, APlayerKeepsItsTenNewestLogins) {
    constexpr int kLogins = 25;
    constexpr int kKept = 10;
    std::vector<std::string> tokens;
    for (int login = 0; login < kLogins; ++login) {
        tokens.push_back(visitor.Call(LoginWithSocialToken{asha.account.accessToken}).token);
        // Only the player's own are dropped.
        visitor.LogIn("phone");
    }
    HttpClient client(port);
    // With 25 logins and 10 kept, numbers 0 to 14 answer 401 and 15 to 24 answer 200.
    for (int login = 0; login < kLogins; ++login) {
        client.loginToken = tokens[login];
        EXPECT_EQ(client.Try(GetPlayerDetails{}).status, login < kLogins - kKept ? 401u : 200u) << login;
    }
    EXPECT_EQ(visitor.Try(GetPlayerDetails{}).status, 200u);
    server::Sql sql(database.Location());
    // One row for Asha's player and one for the guest, who also logged in 25 times: the limit is
    // counted for each player, not over the whole table.
    EXPECT_THAT(sql.Rows<std::int64_t>("SELECT COUNT(*) FROM login_tokens GROUP BY player_id ORDER BY COUNT(*)"),
                ElementsAre(testing::FieldsAre(kKept), testing::FieldsAre(kKept)));
}

TEST_P(Social, GuessingShutsOneNameForAWhile) {
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(visitor.Try(SocialSignIn{"Asha", "wrong guess"}).Code(), ErrorCode::BadCredentials);
    }
    // The five failures count against the name in whatever case it is written, and now even the
    // right password is refused.
    EXPECT_EQ(visitor.Try(SocialSignIn{"aSHA", kSocialPassword}).Code(), ErrorCode::TooManyAttempts);
    visitor.Call(SocialSignIn{"Bimal", kSocialPassword, true});
}

TEST_P(Social, AnAccountLinksOnceAndToOnePlayer) {
    const std::string guestId = visitor.LogIn("phone");
    EXPECT_EQ(visitor.Try(LinkSocialAccount{asha.account.accessToken}).Code(), ErrorCode::SocialAccountTaken);
    EXPECT_EQ(visitor.Try(LinkSocialAccount{"forged"}).Code(), ErrorCode::BadCredentials);

    const SocialLogin fresh = visitor.Call(SocialSignIn{"Bimal", kSocialPassword, true});
    // Asha's player already has an account, so it may not take a second one. That is a different
    // refusal from an account that already has a player.
    EXPECT_EQ(asha.http.Try(LinkSocialAccount{fresh.accessToken}).Code(), ErrorCode::Forbidden);
    EXPECT_EQ(visitor.Call(LinkSocialAccount{fresh.accessToken}).socialName, "Bimal");
    EXPECT_EQ(visitor.Try(LinkSocialAccount{fresh.accessToken}).Code(), ErrorCode::SocialAccountTaken);
    // Linking keeps the guest's player: the account now logs in to the id that the phone had
    // before.
    EXPECT_EQ(visitor.Call(LoginWithSocialToken{fresh.accessToken}).playerId, guestId);
    EXPECT_EQ(visitor.Call(LoginWithSocialToken{asha.account.accessToken}).playerId, asha.login.playerId);
}

TEST_P(Social, AFriendshipNeedsBothSidesAndBothPermissions) {
    // Bimal starts without the permission for friends, so his own invitation is forbidden until
    // AllowFriends.
    SocialPlayer bimal(port, "Bimal", false);
    const std::string& token = bimal.account.accessToken;
    EXPECT_EQ(visitor.Try(Invite{token, "Asha"}).Code(), ErrorCode::Forbidden);
    visitor.Call(AllowFriends{token});
    EXPECT_EQ(visitor.Try(Invite{token, "Nobody"}).Code(), ErrorCode::UnknownName);
    EXPECT_EQ(visitor.Try(Invite{token, "bimal"}).Code(), ErrorCode::OwnName);

    EXPECT_FALSE(asha.Invite(bimal));
    EXPECT_THAT(visitor.Call(ListInvitations{token}).data, ElementsAre(Field(&GraphPerson::name, "Asha")));
    visitor.Call(DeclineInvitation{token, "Asha"});
    EXPECT_THAT(visitor.Call(ListInvitations{token}).data, IsEmpty());
    // Declining took Asha's invitation away, so Bimal's is again one side alone and makes no
    // friendship. It stays open, though, which is why Asha's next one completes the pair at once.
    EXPECT_FALSE(bimal.Invite(asha));
    EXPECT_THAT(bimal.http.Call(ListFriends{}).friends, IsEmpty());

    EXPECT_TRUE(asha.Invite(bimal));
    // Once they are friends there is no invitation left to decline, and the friendship must
    // survive the attempt.
    visitor.Call(DeclineInvitation{token, "Asha"});
    EXPECT_THAT(visitor.Call(ListInvitations{token}).data, IsEmpty());
    EXPECT_THAT(asha.http.Call(ListFriends{}).friends, ElementsAre(Field(&Friend::playerId, bimal.login.playerId)));
    const GraphProfile profile = visitor.Call(QueryGraph{token, std::string(kProfileQuery)});
    EXPECT_THAT(profile.friends.data, ElementsAre(Field(&GraphPerson::id, asha.account.socialId)));
    EXPECT_THAT(visitor.Get(profile.picture.data.url).body, StartsWith("\x89PNG"));

    // Signing in without the permission withdraws it, and the friendship disappears from both
    // lists, not just from Bimal's.
    visitor.Call(SocialSignIn{.name = "Bimal", .password = kSocialPassword, .allowsFriends = false});
    EXPECT_THAT(asha.http.Call(ListFriends{}).friends, IsEmpty());
    EXPECT_THAT(bimal.http.Call(ListFriends{}).friends, IsEmpty());
}

TEST_P(Social, ARecordGoesToFriendsOnlyAndWithoutTheDeviceId) {
    SocialPlayer bimal(port, "Bimal");
    asha.http.Call(SetPlayerData{"LastLogin", 7, R"({"coins":5,"deviceId":"secret"})", 1});
    const GetFriendAttachment read{asha.login.playerId, "LastLogin"};
    visitor.LogIn("guest");
    // One invitation is not yet a friendship, so Bimal is still refused like the guest in the loop
    // below.
    bimal.Invite(asha);
    for (HttpClient* stranger : {&visitor, &bimal.http}) {
        EXPECT_EQ(stranger->Try(read).Code(), ErrorCode::Forbidden);
        EXPECT_THAT(stranger->Call(ListFriendEntries{"LastLogin"}).entries, IsEmpty());
    }

    asha.Invite(bimal);
    EXPECT_EQ(bimal.http.Call(read).attachment, R"({"coins":5})");
    EXPECT_THAT(bimal.http.Call(ListFriendEntries{"LastLogin"}).entries, ElementsAre(Field(&FriendEntry::value, "7")));
    // This attachment is cut off and does not parse as JSON, so the device id cannot be taken out
    // of it. The friend must get no record rather than the raw text.
    asha.http.Call(SetPlayerData{"LastLogin", 7, R"({"deviceId":"secret",)", 2});
    EXPECT_EQ(bimal.http.Try(read).Code(), ErrorCode::NoRecord);
}

TEST(AttemptLimiter, LetsAKeyBackInWithTimeOrWhenForgiven) {
    server::AttemptLimiter limiter(2, 60s);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(limiter.TryAttempt("a", start) && limiter.TryAttempt("a", start));
    for (const char* other : {"b", "c", "d", "e"}) EXPECT_TRUE(limiter.TryAttempt(other, start));
    EXPECT_FALSE(limiter.TryAttempt("a", start + 59s));
    // After 60 s one of the two attempts is back, not both: the first try at 61 s passes and the
    // second is refused, until Forgive clears the key.
    EXPECT_TRUE(limiter.TryAttempt("a", start + 61s));
    EXPECT_FALSE(limiter.TryAttempt("a", start + 61s));
    limiter.Forgive("a");
    EXPECT_TRUE(limiter.TryAttempt("a", start + 61s));
}

TEST(AttemptLimiter, LetsGoOfAFloodFromManySendersOnceItIsOver) {
    server::AttemptLimiter limiter(100, 1s);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10'000; ++i) limiter.TryAttempt(std::to_string(i), start);
    EXPECT_EQ(limiter.KeysKept(), 10'000u);
    // No other call comes in between, so this attempt itself must drop the 10,000 keys whose time
    // has long passed. Without that, memory would grow with each new sender.
    limiter.TryAttempt("one more", start + 2min);
    EXPECT_EQ(limiter.KeysKept(), 1u);
}

TEST(AttemptLimiter, CountsAnIPv6SenderByItsNetworkAndAMappedOneAsIPv4) {
    const struct {
        std::string one;
        std::string other;
        bool isSameSender;
    } cases[] = {
        {"203.0.113.7", "203.0.113.7", true},
        {"203.0.113.7", "203.0.113.8", false},
        {"::ffff:203.0.113.7", "203.0.113.7", true},
        {"::ffff:203.0.113.7", "::ffff:203.0.113.8", false},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"::1", "127.0.0.1", false},
    };
    for (const auto& [one, other, isSameSender] : cases) {
        EXPECT_EQ(server::AddressKey(one) == server::AddressKey(other), isSameSender) << one << " " << other;
    }
}

}  // namespace
