// Which save holds when two servers share a database, or two logins of one player save close together.

#include <array>
#include <atomic>
#include <deque>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "server/Crypto.h"
#include "server/Server.h"
#include "server/storage/Database.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchDatabase.h"
#include "server_support/SocialPlayer.h"

namespace {

using namespace protocol;
using Clock = std::chrono::steady_clock;
using server::Database;
using server::Sql;
using test::Engine;
using test::HttpClient;
using test::HttpReply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const GetAttachment kRead{"LastLogin"};

SetPlayerData Save(std::int64_t sequence, std::string text, std::optional<std::string> version = std::nullopt) {
    return {"LastLogin", 1, std::move(text), sequence, {}, std::move(version)};
}

/// The request that `client.Try(operation)` would send, to be sent while another is on its way.
template <class Operation>
std::string Request(const HttpClient& client, const Operation& operation) {
    const std::string body = base::ToJson(operation);
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: localhost\r\n{}: {}\r\nAuthorization: {}{}\r\nContent-Length: {}\r\n\r\n{}",
        Operation::kPath, kGameTokenHeader, client.gameToken, kBearerPrefix, client.loginToken, body.size(), body);
}

class Claims : public testing::TestWithParam<Engine> {
protected:
    /// Each job claims the notes of its ids, and adds a note of its id times ten.
    std::future<bool> Queue(Database::Claim claim, int id) {
        const auto promise = std::make_shared<std::promise<bool>>();
        database.Run(
            std::move(claim), [id](Sql& sql) { sql.Execute("INSERT INTO notes VALUES (?)", id * 10); },
            [promise](std::exception_ptr failure) { promise->set_value(!failure); });
        return promise->get_future();
    }

    static Database::Claim Notes(std::vector<std::string> ids) {
        return [ids](Sql&) { return ids; };
    }

    /// Holds the database thread until it is let go, so that what is queued meanwhile shares one batch. It returns once
    /// the thread is held, or what is queued next could still join the holding job's batch.
    std::function<void()> HoldTheThread() {
        const auto hold = std::make_shared<std::promise<void>>();
        std::promise<void> held;
        database.Run(
            [future = hold->get_future().share(), &held](Sql&) {
                held.set_value();
                future.wait();
            },
            [](std::exception_ptr) {});
        held.get_future().wait();
        return [hold] { hold->set_value(); };
    }

    std::vector<std::tuple<int>> StoredNotes() const {
        return Sql(scratch.Location()).Rows<int>("SELECT id FROM notes ORDER BY id");
    }

    test::ScratchDatabase scratch{GetParam()};
    Database database{scratch.Location(), [](const std::function<void()>& task) { task(); }};

    void SetUp() override {
        database.Migrate("notes",
                         {{"CREATE TABLE notes (id BIGINT PRIMARY KEY)", "INSERT INTO notes VALUES (1), (2)"}});
        database.LockClaimsWith(
            "SELECT id FROM notes WHERE CAST(id AS TEXT) = ANY (string_to_array(?, ',')) ORDER BY id FOR UPDATE");
    }
};

INSTANTIATE_TEST_SUITE_P(, Claims, testing::Values(Engine::Sqlite, Engine::Postgres));

TEST_P(Claims, AClaimThatFailsFailsOnlyItsOwnJobAndItsWorkIsNotDone) {
    const auto letGo = HoldTheThread();
    auto first = Queue(Notes({"1"}), 3);
    auto badStatement =
        Queue([](Sql& sql) { return std::vector{*sql.Value<std::string>("SELECT nothing FROM nowhere")}; }, 4);
    auto refused = Queue([](Sql&) -> std::vector<std::string> { throw std::runtime_error("not signed in"); }, 5);
    auto last = Queue(Notes({"2", "1"}), 6);
    letGo();
    EXPECT_TRUE(first.get());
    EXPECT_FALSE(badStatement.get());
    EXPECT_FALSE(refused.get());
    EXPECT_TRUE(last.get());
    EXPECT_THAT(StoredNotes(), ElementsAre(std::tuple(1), std::tuple(2), std::tuple(30), std::tuple(60)));
}

// Another connection holds a row that the batch's second job claims: the first job waits with it, having written
// nothing, so that no row locked by a write can stand out of the order.
TEST_P(Claims, ABatchLocksWhatItsJobsClaimBeforeAnyOfThemWrites) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite lets one writer in at a time";
    Sql other(scratch.Location());
    other.Begin();
    other.Value<int>("SELECT id FROM notes WHERE id = 2 FOR UPDATE");
    std::atomic<bool> hasWritten = false;
    const auto letGo = HoldTheThread();
    database.Run(
        Notes({"1"}),
        [&](Sql& sql) {
            hasWritten = true;
            sql.Execute("INSERT INTO notes VALUES (10)");
        },
        [](std::exception_ptr) {});
    auto second = Queue(Notes({"2"}), 2);
    letGo();
    Sql watcher(scratch.Location());
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (watcher.Value<int>("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'") == 0) {
        ASSERT_LT(Clock::now(), deadline) << "the batch never waited for the row";
        std::this_thread::yield();
    }
    EXPECT_FALSE(hasWritten);
    other.Rollback();
    EXPECT_TRUE(second.get());
    EXPECT_TRUE(hasWritten);
    EXPECT_THAT(StoredNotes(), ElementsAre(std::tuple(1), std::tuple(2), std::tuple(10), std::tuple(20)));
}

class TwoServers : public testing::Test {
protected:
    server::ServerOptions Options() const { return {.ports = {0, 0, 0}, .database = database.Location()}; }

    std::string PostgresLog() const {
        std::ifstream file(database.SocketFolder() + "/postgres.log");
        return (std::stringstream() << file.rdbuf()).str();
    }

    test::ScratchDatabase database{Engine::Postgres};
    server::Server first{Options()};
    server::Server second{Options()};
};

// Each server is sent one guest's change and then the other's, in the opposite order on the two. A batch that locked
// its players as their requests came would hold one guest's row while the other server's held the other's, and each
// would wait for the other until PostgreSQL broke one off, holding both servers' saves meanwhile. The attack comes and
// goes in short spells, so that the honest players' pace with it and without it is measured under the same load, and
// then it goes on as fast as the servers answer.
TEST_F(TwoServers, GuestsCrossingTheirChangesMeetNoDeadlockAndLeaveHonestSavesTheirPace) {
    constexpr int kHonestPlayers = 16;
    constexpr int kSpells = 10;
    constexpr auto kSpell = std::chrono::milliseconds(600);
    constexpr auto kAttackPace = std::chrono::milliseconds(20);
    constexpr auto kFlatOutTime = std::chrono::seconds(3);
    std::deque<HttpClient> honest;
    for (int player = 0; player < kHonestPlayers; ++player) {
        honest.emplace_back(player % 2 == 0 ? first.Ports().game : second.Ports().game)
            .LogIn(fmt::format("p{}", player));
    }
    HttpClient login(first.Ports().game);
    login.LogIn("x");
    const std::string x = login.loginToken;
    login.LogIn("y");
    const std::string y = login.loginToken;

    enum Spell { kQuiet, kAttack, kFlatOut, kOver };
    std::atomic<Spell> spell = kQuiet;
    std::atomic<int> crossed = 0;
    std::atomic<std::int64_t> sequence = 0;
    // Honest saves answered in each kind of spell.
    std::array<std::atomic<int>, kOver> saved{};
    {
        std::vector<std::jthread> threads;
        for (int player = 0; player < kHonestPlayers; ++player) {
            threads.emplace_back([&, player] {
                while (spell != kOver) {
                    const HttpReply reply = honest[player].Try(Save(++sequence, std::string(1000, 'a' + player)));
                    EXPECT_EQ(reply.status, 200u) << reply.body;
                    ++saved[spell == kOver ? kFlatOut : spell.load()];
                }
            });
        }
        for (const auto& [port, firstToken, secondToken] :
             {std::tuple(first.Ports().game, x, y), std::tuple(second.Ports().game, y, x)}) {
            threads.emplace_back([&, port, firstToken, secondToken] {
                HttpClient one(port);
                HttpClient other(port);
                one.loginToken = firstToken;
                other.loginToken = secondToken;
                // Saves and name changes lock the same row, so either may cross the other. At a pace that leaves
                // the machine to the honest players, so that what they lose is what the crossing costs them.
                auto next = Clock::now();
                for (int round = 0; spell != kOver; ++round) {
                    if (spell != kFlatOut) std::this_thread::sleep_until(next += kAttackPace);
                    if (spell == kQuiet) continue;
                    for (HttpClient* client : {&one, &other}) {
                        client->SendRaw(round % 3 == 2 ? Request(*client, SetDisplayName{fmt::format("Name {}", round)})
                                                       : Request(*client, Save(++sequence, std::string(1000, 'x'))));
                    }
                    for (HttpClient* client : {&one, &other}) {
                        const HttpReply reply = client->Receive();
                        EXPECT_EQ(reply.status, 200u) << reply.body;
                    }
                    ++crossed;
                }
            });
        }
        for (int each = 0; each < kSpells; ++each) {
            spell = each % 2 == 0 ? kQuiet : kAttack;
            std::this_thread::sleep_for(kSpell);
        }
        spell = kFlatOut;
        std::this_thread::sleep_for(kFlatOutTime);
        spell = kOver;
    }
    const double seconds = std::chrono::duration<double>(kSpell).count() * kSpells / 2;
    const double quiet = saved[kQuiet] / seconds;
    const double underAttack = saved[kAttack] / seconds;
    fmt::print("Honest saves a second: {:.0f} quiet, {:.0f} while guests crossed their changes ({} pairs in all)\n",
               quiet, underAttack, crossed.load());
    EXPECT_GT(crossed, 100);
    EXPECT_THAT(PostgresLog(), Not(HasSubstr("deadlock detected")));
#ifndef __SANITIZE_ADDRESS__
    // A pace means something only in the optimised build: under the sanitizers the attackers' own requests cost the
    // shared machine more than the honest saves that they are measured against.
    EXPECT_GE(underAttack, 0.8 * quiet);
#endif
}

// What no row holds yet, crossed the same way: two guests redeeming one pair of receipts, or logins of one pair of
// new devices, in the opposite order on the two servers. Each server's batch would insert one while the other's held
// the other, still to be committed, and wait for the other's. Whichever redeems a receipt first owns it. Other
// players' saves keep both servers' database threads busy, so that each pair shares a batch.
TEST_F(TwoServers, CrossingReceiptsOrNewDevicesMeetsNoDeadlock) {
    constexpr int kRounds = 300;
    constexpr int kSavers = 8;
    std::deque<HttpClient> savers;
    for (int player = 0; player < kSavers; ++player) {
        savers.emplace_back(player % 2 == 0 ? first.Ports().game : second.Ports().game)
            .LogIn(fmt::format("p{}", player));
    }
    std::atomic<std::int64_t> sequence = 0;
    HttpClient login(first.Ports().game);
    login.LogIn("x");
    const std::string x = login.loginToken;
    login.LogIn("y");
    const std::string y = login.loginToken;
    using Crossing = std::function<std::string(const HttpClient&, int round, int which)>;
    const std::vector<std::pair<std::string, Crossing>> crossings = {
        {"receipts",
         [](const HttpClient& client, int round, int which) {
             return Request(client, RedeemReceipt{fmt::format(R"({{"TransactionID":"r{}-{}"}})", round, which)});
         }},
        {"new devices",
         [](const HttpClient& client, int round, int which) {
             return Request(client, LoginWithDevice{{fmt::format("new{}-{}", round, which), "android", "secret"}});
         }},
    };
    for (const auto& [name, request] : crossings) {
        const size_t logged = PostgresLog().size();
        std::atomic<bool> isOver = false;
        std::vector<std::jthread> busy;
        for (HttpClient& saver : savers) {
            busy.emplace_back([&] {
                while (!isOver) saver.Call(Save(++sequence, std::string(1000, 's')));
            });
        }
        std::vector<std::jthread> threads;
        for (const auto& [port, token, firstOfPair] :
             {std::tuple(first.Ports().game, x, 0), std::tuple(second.Ports().game, y, 1)}) {
            threads.emplace_back([&, port, token, firstOfPair] {
                HttpClient one(port);
                HttpClient other(port);
                const std::array clients{&one, &other};
                for (int round = 0; round < kRounds; ++round) {
                    for (int each = 0; each < 2; ++each) {
                        clients[each]->loginToken = token;
                        clients[each]->SendRaw(request(*clients[each], round, firstOfPair ^ each));
                    }
                    for (HttpClient* client : clients) {
                        const HttpReply reply = client->Receive();
                        if (reply.status != 200) {
                            EXPECT_EQ(reply.Code(), ErrorCode::ReceiptOfAnotherPlayer) << name;
                        }
                    }
                }
            });
        }
        threads.clear();
        isOver = true;
        busy.clear();
        EXPECT_THAT(PostgresLog().substr(logged), Not(HasSubstr("deadlock detected"))) << name;
    }
}

// An invitation is written by the one who invites and taken back by the one invited who declines: two servers sent one
// account's invitations to two others, or their declines, in opposite orders would each wait for the other's row.
TEST_F(TwoServers, CrossingInvitationsMeetNoDeadlock) {
    constexpr int kRounds = 150;
    const test::SocialPlayer asha(first.Ports().game, "Asha");
    const test::SocialPlayer bimal(first.Ports().game, "Bimal");
    const test::SocialPlayer chitra(second.Ports().game, "Chitra");
    const std::array invited{&bimal, &chitra};
    const size_t logged = PostgresLog().size();
    std::vector<std::jthread> threads;
    for (const auto& [port, firstOfPair] : {std::pair(first.Ports().game, 0), std::pair(second.Ports().game, 1)}) {
        threads.emplace_back([&, port, firstOfPair] {
            HttpClient one(port);
            HttpClient other(port);
            const std::array clients{&one, &other};
            const auto both = [&](auto request) {
                for (int each = 0; each < 2; ++each) {
                    clients[each]->SendRaw(Request(*clients[each], request(*invited[firstOfPair ^ each])));
                }
                for (HttpClient* client : clients) EXPECT_EQ(client->Receive().status, 200);
            };
            for (int round = 0; round < kRounds; ++round) {
                both([&](const test::SocialPlayer& them) {
                    return Invite{asha.account.accessToken, them.account.name};
                });
                both([&](const test::SocialPlayer& them) {
                    return DeclineInvitation{them.account.accessToken, asha.account.name};
                });
            }
        });
    }
    threads.clear();
    EXPECT_THAT(PostgresLog().substr(logged), Not(HasSubstr("deadlock detected")));
}

class OlderGame : public testing::TestWithParam<Engine> {
protected:
    test::ScratchDatabase database{GetParam()};
    server::Server server{{.ports = {0, 0, 0}, .database = database.Location()}};
    HttpClient older{server.Ports().game};
    HttpClient newer{server.Ports().game};
};

INSTANTIATE_TEST_SUITE_P(, OlderGame, testing::Values(Engine::Sqlite, Engine::Postgres));

// A game too old to name the version it read read the record at its login. One that another device saves a moment
// later, mostly in the same second, it has never seen.
TEST_P(OlderGame, KeepsOffARecordSavedJustAfterItsLogin) {
    std::int64_t sequence = 0;
    newer.LogIn("ann");
    newer.Call(Save(++sequence, "newer's first"));
    for (int round = 0; round < 5; ++round) {
        older.LogIn("ann");
        const std::string saved = fmt::format("newer's, round {}", round);
        newer.Call(Save(++sequence, saved, newer.Call(kRead).version));
        EXPECT_EQ(older.Try(Save(++sequence, "older's")).Code(), ErrorCode::RecordChanged) << "round " << round;
        EXPECT_EQ(older.Call(kRead).attachment, saved);
    }
    older.LogIn("ann");
    older.Call(Save(++sequence, "older's, from the newest"));
    EXPECT_EQ(newer.Call(kRead).attachment, "older's, from the newest");
}

class EarlierBuild : public testing::TestWithParam<Engine> {
protected:
    server::Server& Start() {
        return server.emplace(server::ServerOptions{.ports = {0, 0, 0}, .database = database.Location()});
    }

    test::ScratchDatabase database{GetParam()};
    std::optional<server::Server> server;
};

INSTANTIATE_TEST_SUITE_P(, EarlierBuild, testing::Values(Engine::Sqlite, Engine::Postgres));

// A record that a build from before kept its time in seconds stored counts as written at the end of its second: it
// is kept, and an older game whose login came in that second, which may not have read it, may not replace it, while
// one whose login came after it may.
TEST_P(EarlierBuild, ARecordStoredInSecondsCountsAsWrittenAtTheEndOfItsSecond) {
    constexpr std::int64_t kSecond = 1'700'000'000;
    std::array<std::string, 2> tokens;
    {
        HttpClient client(Start().Ports().game);
        for (std::string& token : tokens) {
            client.LogIn("ann");
            token = client.loginToken;
        }
        client.Call(Save(1, "the earlier build's"));
    }
    server.reset();
    {
        Sql sql(database.Location());
        sql.Execute("ALTER TABLE player_data DROP COLUMN written");
        sql.Execute("UPDATE player_data SET created = ?, modified = ?", kSecond, kSecond);
        sql.Execute("UPDATE schema_versions SET version = 1 WHERE component = 'player_data'");
        // As their expiry told them when that build's logins were taken up.
        for (int each = 0; each < 2; ++each) {
            sql.Execute("UPDATE login_tokens SET issued = ? WHERE token_hash = ?", (kSecond + each) * 1'000'000,
                        server::Hash(tokens[each]));
        }
    }
    const std::uint16_t port = Start().Ports().game;
    const auto stored =
        Sql(database.Location()).Rows<std::string, std::int64_t>("SELECT attachment, written FROM player_data");
    EXPECT_THAT(stored, ElementsAre(std::tuple("the earlier build's", kSecond * 1'000'000 + 999'999)));
    HttpClient inThatSecond(port);
    inThatSecond.loginToken = tokens[0];
    EXPECT_EQ(inThatSecond.Try(Save(2, "from that second")).Code(), ErrorCode::RecordChanged);
    HttpClient after(port);
    after.loginToken = tokens[1];
    after.Call(Save(3, "from the next"));
    EXPECT_EQ(after.Call(kRead).attachment, "from the next");
}

}  // namespace
