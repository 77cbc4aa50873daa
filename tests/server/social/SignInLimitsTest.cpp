#include <atomic>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "server/Crypto.h"
#include "server/Server.h"
#include "server/storage/Sql.h"
#include "server_support/ScratchDatabase.h"
#include "server_support/SocialPlayer.h"

namespace {

using namespace protocol;
using test::Engine;
using test::HttpClient;
using test::HttpReply;
using test::kSocialPassword;
using test::SocialPlayer;

class SignInLimits : public testing::TestWithParam<Engine> {
protected:
    test::ScratchDatabase database{GetParam()};
    std::optional<server::Server> server{std::in_place, Options()};
    const std::uint16_t port = server->Ports().game;
    SocialPlayer asha{port, "Asha"};

    HttpClient From(int address) const { return HttpClient(port, fmt::format("127.0.0.{}", address)); }

    /// Hashing in processes of the server program's, as the server does.
    server::ServerOptions Options() const {
        return {.ports = {0, 0, 0},
                .database = database.Location(),
                .hashingProgram =
                    std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server").string()};
    }
};

INSTANTIATE_TEST_SUITE_P(, SignInLimits, testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return info.param == Engine::Sqlite ? "Sqlite" : "Postgres"; });

TEST_P(SignInLimits, AStrangersGuessesNeverKeepTheOwnerOut) {
    HttpClient stranger = From(2);
    HttpClient owner = From(3);
    for (int guess = 0; guess < 12; ++guess) {
        const ErrorCode expected = guess < 5 ? ErrorCode::BadCredentials : ErrorCode::TooManyAttempts;
        EXPECT_EQ(stranger.Try(SocialSignIn{"Asha", "wrong guess"}).Code(), expected) << guess;
        EXPECT_EQ(owner.Try(SocialSignIn{"asha", kSocialPassword}).status, 200u) << guess;
    }
    // The address that failed is the one held back, also with the right password.
    EXPECT_EQ(stranger.Try(SocialSignIn{"Asha", kSocialPassword}).Code(), ErrorCode::TooManyAttempts);
    // And its failures at one name are not held against it at another.
    stranger.Call(SocialSignIn{"Bimal", kSocialPassword, true});
    EXPECT_EQ(stranger.Try(SocialSignIn{"Bimal", kSocialPassword}).status, 200u);
}

TEST_P(SignInLimits, AGuesserSpreadOverManyAddressesGetsOneTryFromEachBeyondTheNamesFive) {
    constexpr int kAddresses = 20;
    const auto start = std::chrono::steady_clock::now();
    int tries = 0;
    for (int address = 10; address < 10 + kAddresses; ++address) {
        HttpClient guesser = From(address);
        for (int guess = 0; guess < 8; ++guess) {
            const ErrorCode code = guesser.Try(SocialSignIn{"Asha", fmt::format("guess {}-{}", address, guess)}).Code();
            if (code == ErrorCode::BadCredentials) ++tries;
            if (code == ErrorCode::TooManyAttempts) break;
        }
    }
    // The documented bound within a minute: the name's 5, and one from each address that had not failed at it.
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
    EXPECT_LE(tries, 5 + kAddresses);
    EXPECT_GE(tries, kAddresses);
    EXPECT_EQ(From(50).Try(SocialSignIn{"Asha", kSocialPassword}).status, 200u);
}

TEST_P(SignInLimits, AnAccountKeepsItsTenNewestTokensAndOneLeftUnusedEnds) {
    constexpr int kSignIns = 13;
    constexpr int kKept = 10;
    std::vector<std::string> tokens{asha.account.accessToken};
    for (int signIn = 1; signIn < kSignIns; ++signIn) {
        // From addresses of their own, as a player's devices would.
        tokens.push_back(From(2 + signIn).Call(SocialSignIn{"Asha", kSocialPassword}).accessToken);
    }
    HttpClient client = From(2);
    for (int signIn = 0; signIn < kSignIns; ++signIn) {
        const bool isKept = signIn >= kSignIns - kKept;
        EXPECT_EQ(client.Try(LoginWithSocialToken{tokens[signIn]}).status, isKept ? 200u : 401u) << signIn;
    }

    client.Call(SocialSignOut{tokens.back()});
    EXPECT_EQ(client.Try(LoginWithSocialToken{tokens.back()}).Code(), ErrorCode::BadCredentials);

    const struct {
        const std::string& token;
        std::int64_t unusedFor;
        unsigned status;
    } ages[] = {
        {tokens[kSignIns - 2], 29 * 86400, 200},
        {tokens[kSignIns - 3], 30 * 86400 + 100, 401},
    };
    for (const auto& [token, unusedFor, status] : ages) {
        server::Sql(database.Location())
            .Execute("UPDATE social_tokens SET used = used - ? WHERE token_hash = ?", unusedFor, server::Hash(token));
        EXPECT_EQ(client.Try(LoginWithSocialToken{token}).status, status) << unusedFor;
    }
    // A use sets the time afresh.
    server::Sql(database.Location())
        .Execute("UPDATE social_tokens SET used = used - ? WHERE token_hash = ?", 2 * 86400,
                 server::Hash(tokens[kSignIns - 2]));
    EXPECT_EQ(client.Try(LoginWithSocialToken{tokens[kSignIns - 2]}).status, 200u);
}

TEST_P(SignInLimits, ADatabaseOfAnEarlierBuildKeepsTheNewestTenTokensOfEachAccount) {
    server.reset();
    {
        // As a build from before tokens ended left it: fifteen of Asha's, the oldest first.
        server::Sql sql(database.Location());
        sql.Execute("DROP INDEX social_tokens_by_account");
        sql.Execute("DROP INDEX social_tokens_by_use");
        sql.Execute("DELETE FROM social_tokens");
        sql.Execute("ALTER TABLE social_tokens DROP COLUMN issued");
        sql.Execute("ALTER TABLE social_tokens DROP COLUMN used");
        for (int token = 0; token < 15; ++token) {
            sql.Execute("INSERT INTO social_tokens SELECT ?, id, ? FROM social_accounts",
                        fmt::format("hash {:02}", token), 1'600'000'000 + token);
        }
        sql.Execute("UPDATE schema_versions SET version = 1 WHERE component = 'social'");
    }
    server.emplace(Options());
    HttpClient client(server->Ports().game);
    // Once it answers, the start's work is done.
    EXPECT_EQ(client.Try(LoginWithSocialToken{"unknown"}).Code(), ErrorCode::BadCredentials);

    server::Sql sql(database.Location());
    const auto kept = sql.Rows<std::string>(
        "SELECT token_hash FROM social_tokens WHERE token_hash LIKE 'hash %' "
        "AND used > ? ORDER BY token_hash",
        std::time(nullptr) - 3600);
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(std::get<0>(kept.front()), "hash 05");
}

TEST_P(SignInLimits, ACrowdFillingTheQueueLeavesAPlaceForAnAddressThatAsksSeldom) {
    // Far more than the places, within each address's allowance, so that the queue fills however fast it drains.
    constexpr int kAddresses = 10;
    constexpr int kEach = 28;
    std::atomic<int> refusedAsBusy = 0;
    std::atomic<int> refusedOtherwise = 0;
    std::atomic<int> answered = 0;
    std::atomic<bool> isFull = false;
    std::vector<std::jthread> crowd;
    for (int address = 0; address < kAddresses; ++address) {
        for (int each = 0; each < kEach; ++each) {
            crowd.emplace_back([&, address, each] {
                HttpClient client = From(10 + address);
                const HttpReply reply =
                    client.Try(SocialSignIn{fmt::format("crowd {}-{}", address, each), kSocialPassword, true});
                if (reply.status != 200) {
                    (reply.Code() == ErrorCode::Busy ? refusedAsBusy : refusedOtherwise)++;
                    isFull = true;
                }
                if (++answered == kAddresses * kEach) isFull = true;
                isFull.notify_all();
            });
        }
    }
    // A refusal tells that every place is taken: that is when the seldom one comes.
    isFull.wait(false);
    const HttpReply honest = From(100).Try(SocialSignIn{"Chitra", kSocialPassword, true});
    crowd.clear();
    EXPECT_EQ(honest.status, 200u) << honest.body;
    EXPECT_GT(refusedAsBusy, 0) << "the crowd never filled the queue";
    EXPECT_EQ(refusedOtherwise, 0);
}

TEST_P(SignInLimits, MoreAddressesThanTheQueueKeepsStillLeaveAPlaceForOneThatAsksSeldom) {
    // On a busy machine the crowd's waits run long enough for each of its addresses to earn its whole allowance back;
    // whose turn comes first must still know that they asked more than the newcomer's one try.
    // Each address of the crowd asks at its allowance, a few at once and then one every 2 s, each as soon as the one
    // before is answered; they are so many that every address the queue keeps has one waiting.
    constexpr int kAddresses = 300;
    constexpr int kBurst = 5;
    std::atomic<int> accepted = 0;
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> crowd;
    for (int address = 0; address < kAddresses; ++address) {
        crowd.emplace_back([&, address] {
            HttpClient client(port, fmt::format("127.0.{}.{}", 1 + address / 200, 1 + address % 200));
            for (int each = 0; !isDone; ++each) {
                if (each >= kBurst) std::this_thread::sleep_for(std::chrono::seconds(2));
                const HttpReply reply =
                    client.Try(SocialSignIn{fmt::format("crowd {}-{}", address, each), kSocialPassword, true});
                if (reply.status == 200) {
                    ++accepted;
                    accepted.notify_all();
                } else if (reply.Code() != ErrorCode::Busy) {
                    ADD_FAILURE() << reply.body;
                    return;
                }
            }
        });
    }
    // By then places have come free and gone to addresses that had been refused.
    for (int seen = 0; (seen = accepted) < 20;) accepted.wait(seen);
    // As the game does, once more after a refusal for a busy server: its first try has just taken from its address's
    // allowance, where addresses of the crowd that waited long since may owe less.
    HttpClient client = From(100);
    HttpReply honest = client.Try(SocialSignIn{"Chitra", kSocialPassword, true});
    if (honest.status != 200 && honest.Code() == ErrorCode::Busy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        honest = client.Try(SocialSignIn{"Chitra", kSocialPassword, true});
    }
    isDone = true;
    crowd.clear();
    EXPECT_EQ(honest.status, 200u) << honest.body;
}

}  // namespace
