/*
 * Runs real servers on a scratch database and talks to them over HTTP, once with SQLite and once
 * with PostgreSQL. Requests go to the game port for logins, saves, receipts and push tokens, and
 * to the reports port for the game's reports. Many tests also open their own connection to the
 * same database, to arrange rows that no request could make or to see what was stored. Starting a
 * second server on that database, or replacing the first, shows what holds between servers and
 * across a restart. The later tests flood the reports table and wait for the server's background
 * trimming to bring it back within its bounds.
 */
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

#include <gmock/gmock.h>

#include "server/Crypto.h"
#include "server/Server.h"
#include "server/storage/Sql.h"
#include "server_support/HttpClient.h"
#include "server_support/LogCapture.h"
#include "server_support/ScratchDatabase.h"
#include "server_support/SocialPlayer.h"

namespace {

using namespace protocol;
using test::Engine;
using test::HttpClient;
using test::HttpReply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const GetAttachment kRead{"LastLogin"};
/// What one of the large reports below counts for against the size bound: its text and its row.
constexpr std::int64_t kReportBytes = 3900 + 64;

// Leaves the version unset, as a game does that cannot say which record it read; SaveFrom fills it
// in. The key is the one that kRead asks for, so a save can be read straight back.
SetPlayerData Save(std::int64_t sequence, std::string text, std::vector<std::string> granted = {}) {
    return {"LastLogin", 1, std::move(text), sequence, std::move(granted)};
}

// Gives each test an empty database of the engine under test, one running server and two clients
// that are not signed in yet. A test that needs other limits replaces the server with emplace,
// which stops the old one before the new one starts.
class Backend : public testing::TestWithParam<Engine> {
protected:
    // Port 0 lets the system pick a free port, so several servers can run side by side. Callers
    // must ask Ports() for the numbers that were chosen.
    server::ServerOptions Options() const { return {.ports = {0, 0, 0}, .database = database.Location()}; }

    /// Options under which the reports' buckets earn back nothing while a test runs.
    server::ServerOptions ReportOptions(double burst, double totalBurst) const {
        server::ServerOptions options = Options();
        options.reportBurst = burst;
        options.allReportsBurst = totalBurst;
        // At 0.001 a second, even a minute of testing earns 0.06 of a report, so the bursts alone
        // decide how many pass.
        options.reportsPerSecond = options.allReportsPerSecond = 0.001;
        return options;
    }

    /// Options under which the reports' size bound holds `reports` of the large ones.
    server::ServerOptions SizeBoundOptions(int reports, double totalBurst = 1000) const {
        // The burst of 1000 for each address keeps the rate limits out of the way, so that the
        // size bound is what the test sees.
        server::ServerOptions options = ReportOptions(1000, totalBurst);
        // 25 reports make a bound of 25 * 3964 = 99,100 bytes. A real report counts for slightly
        // more than 3964, since its kind and the JSON around the padding are counted too, so one
        // fewer may fit.
        options.reportBytesKept = reports * kReportBytes;
        return options;
    }

    /// Sends `count` reports at once from `address`, and counts the replies of each status.
    std::map<unsigned, int> SendReports(const std::string& address, int count) {
        HttpClient client(server->Ports().reports, address);
        const std::string body = "account=7";
        std::string batch;
        for (int i = 0; i < count; ++i) {
            batch += fmt::format(
                "POST /game/roleLogin HTTP/1.1\r\nHost: localhost\r\n{}: {}\r\nContent-Length: {}\r\n\r\n{}",
                kGameTokenHeader, client.gameToken, body.size(), body);
        }
        // The whole batch goes out on one connection before any reply is read, so the reports
        // reach the server as a burst.
        client.SendRaw(batch);
        std::map<unsigned, int> statuses;
        // A status that never came is absent from the map, and indexing the result with it gives
        // 0.
        for (int i = 0; i < count; ++i) ++statuses[client.Receive().status];
        return statuses;
    }

    // The order of these members matters: the server needs the database's location, and the
    // clients need the server's port. They are destroyed in reverse, so the server stops before
    // its database goes. Both clients keep the port of this first server, so a test that replaces
    // it needs new clients.
    test::ScratchDatabase database{GetParam()};
    std::optional<server::Server> server{Options()};
    HttpClient ann{server->Ports().game};
    HttpClient bob{server->Ports().game};
};

INSTANTIATE_TEST_SUITE_P(, Backend, testing::Values(Engine::Sqlite, Engine::Postgres));

TEST_P(Backend, AGuestIsFoundByDeviceAndSecretTogether) {
    const std::string id = ann.LogIn("phone", "secret");
    EXPECT_EQ(ann.Call(GetPlayerDetails{}).displayName, "");
    ann.Call(SetDisplayName{"GUEST_12345"});

    EXPECT_NE(bob.LogIn("phone", "guess"), id);
    EXPECT_NE(bob.LogIn("phone", ""), id);
    // Joined together, these are the same letters as "phone" and "secret", so the border between
    // the two must count.
    EXPECT_NE(bob.LogIn("phones", "ecret"), id);
    const UnlinkDevice unlink{{"phone", "ANDROID", "secret"}};
    // Bob knows the right credentials but is signed in as another guest, so his request must leave
    // the link alone.
    bob.Call(unlink);
    EXPECT_EQ(bob.LogIn("phone", "secret"), id) << "only its owner may unlink a device";
    EXPECT_EQ(bob.Call(GetPlayerDetails{}).displayName, "GUEST_12345");

    ann.Call(unlink);
    EXPECT_NE(bob.LogIn("phone", "secret"), id);
    // Unlinking takes away the way to log in again, while Ann's present login goes on working.
    EXPECT_EQ(ann.Call(GetPlayerDetails{}).playerId, id);
}

TEST_P(Backend, SavesApplyInOrderForTheirOwnerAndOutliveTheServer) {
    // Quotes, a comment mark and both styles of placeholder would break the statement if the text
    // were pasted into the SQL instead of bound to it.
    const std::string awkward = R"({"name":"Zoë '); DROP TABLE players; -- ? :p1 \\"})";
    ann.LogIn("ann");
    bob.LogIn("bob");
    EXPECT_EQ(ann.Try(kRead).Code(), ErrorCode::NoRecord);
    ann.Call(Save(9, "ninth"));
    ann.Call(Save(10, awkward));
    // Sequence 2 arrives after 10, so it is outdated and must not replace the newer text, as the
    // read after the restart shows.
    ann.Call(Save(2, "held up on the way"));
    EXPECT_EQ(bob.Try(kRead).Code(), ErrorCode::NoRecord);

    server.emplace(Options());
    HttpClient again(server->Ports().game);
    // The token came from the server that has just stopped, so logins must be kept in the database
    // and not in memory.
    again.loginToken = ann.loginToken;
    EXPECT_EQ(again.Call(kRead).attachment, awkward);
    again.LogIn("ann");
    // Sequence numbers are compared within one login. Otherwise this 1 would lose to the 10 stored
    // before.
    again.Call(Save(1, "a new login counts from one"));
    EXPECT_EQ(again.Call(kRead).attachment, "a new login counts from one");
}

// The caps that docs/server.md gives.
constexpr int kMaxKeysPerPlayer = 16;
constexpr size_t kMaxBytesPerPlayer = 1 << 20;

TEST_P(Backend, OnePlayersSavedDataIsHeldToItsKeysAndBytes) {
    ann.LogIn("ann");
    // Takes up all sixteen keys, k00 to k15, so that the next new key is the first one too many.
    for (int i = 0; i < kMaxKeysPerPlayer; ++i) ann.Call(SetPlayerData{fmt::format("k{:02}", i), 1, "x", i + 1});
    const auto extraKey = ann.Try(SetPlayerData{"k16", 1, "x", 20});
    EXPECT_EQ(extraKey.status, 413u);
    EXPECT_EQ(extraKey.Code(), ErrorCode::StorageFull);
    EXPECT_EQ(ann.Try(GetAttachment{"k16"}).Code(), ErrorCode::NoRecord);
    // Replacing a key that exists adds none, so it is still allowed at the limit.
    ann.Call(SetPlayerData{"k00", 1, "replaced", 21});

    // Four saves near the largest that a request can carry, and the rest up to the byte, in letters of two bytes.
    bob.LogIn("bob");
    const std::string large(250'000, 'x');
    for (int i = 0; i < 4; ++i) bob.Call(SetPlayerData{fmt::format("b{}", i), 1, large, i + 1});
    // Keys count as well as texts: four times 2 + 250,000 is 1,000,008 bytes, and the key b4 takes
    // 2 more of the 1,048,576. That leaves 48,566 bytes, which 24,283 two-byte letters fill
    // exactly. A limit that counted letters instead would let the next save through.
    std::string rest;
    while (rest.size() < kMaxBytesPerPlayer - 4 * (2 + large.size()) - 2) rest += "ë";
    bob.Call(SetPlayerData{"b4", 1, rest, 5});
    EXPECT_EQ(bob.Try(SetPlayerData{"b4", 1, rest + "z", 6}).Code(), ErrorCode::StorageFull);
    EXPECT_EQ(bob.Try(SetPlayerData{"b5", 1, "z", 7}).Code(), ErrorCode::StorageFull);
    EXPECT_TRUE(bob.Call(GetAttachment{"b4"}).attachment == rest);
    EXPECT_EQ(bob.Try(GetAttachment{"b5"}).Code(), ErrorCode::NoRecord);
    // Shrinking one record frees room, after which the same b5 that was refused fits.
    bob.Call(SetPlayerData{"b4", 1, "shorter", 8});
    bob.Call(SetPlayerData{"b5", 1, "z", 9});
}

TEST_P(Backend, APlayerOverTheCapsFromBeforeKeepsAndReadsItAllAndMayOnlyShrinkIt) {
    const std::string id = ann.LogIn("ann");
    server::Sql sql(database.Location());
    const std::string stored(60'000, 's');
    // Written straight to the table, since the server would refuse them: 32 keys and 1,920,000
    // bytes of text, beyond both caps. The values are bound by position, so this statement must
    // follow any change to the table's columns.
    for (int i = 0; i < 2 * kMaxKeysPerPlayer; ++i) {
        sql.Execute("INSERT INTO player_data VALUES (?, ?, 1, 0, 0, 'earlier', 1, ?, 0)", id, fmt::format("k{:02}", i),
                    stored);
    }
    for (int i = 0; i < 2 * kMaxKeysPerPlayer; ++i) {
        EXPECT_TRUE(ann.Call(GetAttachment{fmt::format("k{:02}", i)}).attachment == stored) << i;
    }
    EXPECT_EQ(ann.Try(SetPlayerData{"new", 1, "x", 1}).Code(), ErrorCode::StorageFull);
    // One byte more than is stored already is growth, and refused. The same text at its present
    // size is accepted below, because the player's total does not rise.
    EXPECT_EQ(ann.Try(SetPlayerData{"k00", 1, stored + "s", 2}).Code(), ErrorCode::StorageFull);
    EXPECT_TRUE(ann.Call(GetAttachment{"k00"}).attachment == stored);

    ann.Call(SetPlayerData{"k00", 1, stored, 3});
    ann.Call(SetPlayerData{"k01", 1, "a record of today", 4});
    EXPECT_EQ(ann.Call(GetAttachment{"k01"}).attachment, "a record of today");
    // Overtaken, and so no larger than what is kept: it succeeds, as it would for anyone.
    ann.Call(SetPlayerData{"k01", 1, stored + stored, 2});
    EXPECT_EQ(ann.Call(GetAttachment{"k01"}).attachment, "a record of today");
    // Neither the refusals nor the accepted saves may have cost the player a row.
    EXPECT_EQ(sql.Value<int>("SELECT COUNT(*) FROM player_data WHERE player_id = ?", id), 2 * kMaxKeysPerPlayer);
}

TEST_P(Backend, AnotherServersSaveThatIsStillToBeCommittedCountsTowardsTheCaps) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite lets one writer in at a time";
    const std::string id = ann.LogIn("ann");
    // Fifteen keys, k01 to k15, which leaves room for one more. The other server's open
    // transaction takes it.
    for (int i = 1; i < kMaxKeysPerPlayer; ++i) ann.Call(SetPlayerData{fmt::format("k{:02}", i), 1, "x", i});
    // What another server does in a batch that saves the last key allowed, and then takes a while to commit.
    server::Sql otherServer(database.Location());
    otherServer.Begin();
    // Locks the player's row until the commit. This mode shuts out another lock of its own kind
    // but still lets foreign key checks on the row go ahead.
    otherServer.Value<std::string>("SELECT id FROM players WHERE id = ? FOR NO KEY UPDATE", id);
    otherServer.Execute("INSERT INTO player_data VALUES (?, 'k00', 1, 0, 0, 'elsewhere', 1, 'x', 0)", id);

    // Runs on a thread of its own, because the request may not return until the other transaction
    // has ended.
    auto extraKey = std::async(std::launch::async, [&] { return ann.Try(SetPlayerData{"k16", 1, "x", 20}); });
    server::Sql watcher(database.Location());
    const auto isWaiting = [&] {
        return watcher.Value<int>("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'") > 0;
    };
    // Goes on once the request is seen waiting for a lock, or has finished without waiting.
    // Committing sooner could let k00 be in place before the save looks, and the race would not be
    // tested.
    while (extraKey.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && !isWaiting()) {
    }
    otherServer.Execute("COMMIT");
    // The save must count k00, which became visible only with the commit. Counting the fifteen
    // keys seen before it would let a seventeenth in.
    EXPECT_EQ(extraKey.get().Code(), ErrorCode::StorageFull);
    EXPECT_EQ(watcher.Value<int>("SELECT COUNT(*) FROM player_data WHERE player_id = ?", id), kMaxKeysPerPlayer);
}

TEST_P(Backend, TwoServersRacingPlayersSavesAndNamesMeetNoDeadlock) {
    // With one writer at a time, two transactions cannot each hold a row that the other wants.
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite lets one writer in at a time";
    constexpr int kPlayers = 4;
    constexpr int kClientsPerServer = 8;
    const test::LogCapture log;
    const server::Server second(Options());
    std::vector<std::string> tokens;
    for (int player = 0; player < kPlayers; ++player) {
        ann.LogIn(std::to_string(player));
        tokens.push_back(ann.loginToken);
    }
    // Each server's batches take the players in whatever order their requests came, and lock their rows in one order.
    const auto hasRetried = [&] { return log.Text().find("Tried a transaction again") != std::string::npos; };
    std::atomic<int> sequence = 0;
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    {
        // The threads join at the end of this block, so the failures are complete and no longer
        // shared when they are checked.
        std::vector<std::jthread> clients;
        for (const std::uint16_t port : {server->Ports().game, second.Ports().game}) {
            for (int first = 0; first < kClientsPerServer; ++first) {
                clients.emplace_back([&, port, first] {
                    HttpClient client(port);
                    for (int round = 0; round < 100; ++round) {
                        // Each client moves to the next player every round. With sixteen clients
                        // and four players, both servers keep touching the same rows, and their
                        // batches mix the players.
                        client.loginToken = tokens[(first + round) % kPlayers];
                        const HttpReply reply = round % 3 == 0
                                                    ? client.Try(SetDisplayName{fmt::format("Name {}", round)})
                                                    : client.Try(Save(++sequence, std::string(1000, 'a' + round % 26)));
                        if (reply.status == 200) continue;
                        const std::scoped_lock lock(failuresMutex);
                        failures.push_back(reply.body);
                    }
                });
            }
        }
    }
    // A transaction that was tried again may still end in a 200, so the replies alone would not
    // reveal a deadlock. The log does.
    EXPECT_FALSE(hasRetried());
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_P(Backend, ADatabaseOfAnEarlierBuildGetsItsIndexesAndKeepsEveryRow) {
    const std::string id = ann.LogIn("ann");
    ann.Call(RedeemReceipt{R"({"Store":"test","TransactionID":"T-1"})"});
    ann.Call(Save(1, "kept"));
    // The server must be gone before its tables are altered beneath it.
    server.reset();
    {
        // As a build from before the indexes left it.
        server::Sql sql(database.Location());
        // Indexes go before columns, since SQLite refuses to drop a column that an index uses.
        sql.Execute("DROP INDEX device_logins_by_player");
        sql.Execute("DROP INDEX login_tokens_by_player");
        sql.Execute("DROP INDEX login_tokens_by_sign_in");
        sql.Execute("ALTER TABLE login_tokens DROP COLUMN sign_in");
        sql.Execute("ALTER TABLE login_tokens DROP COLUMN issued");
        sql.Execute("DROP INDEX receipts_by_player");
        // The recorded versions decide which upgrade steps are due, so they must go back together
        // with the tables.
        sql.Execute("UPDATE schema_versions SET version = 1 WHERE component IN ('accounts', 'receipts')");
    }
    server.emplace(Options());
    HttpClient again(server->Ports().game);
    again.loginToken = ann.loginToken;
    EXPECT_EQ(again.Call(kRead).attachment, "kept");
    // A receipt that is still open may be redeemed again by the same player, which shows that its
    // row and its owner survived.
    EXPECT_EQ(again.Try(RedeemReceipt{R"({"Store":"test","TransactionID":"T-1"})"}).status, 200u);
    EXPECT_EQ(again.LogIn("ann"), id);

    server::Sql sql(database.Location());
    const auto indexes =
        GetParam() == Engine::Sqlite
            ? sql.Rows<std::string>("SELECT name FROM sqlite_schema WHERE name LIKE '%by_player'")
            : sql.Rows<std::string>("SELECT indexname FROM pg_indexes WHERE indexname LIKE '%by_player'");
    // The pattern matches names ending in by_player, so login_tokens_by_sign_in is not in this
    // list.
    EXPECT_THAT(indexes,
                testing::UnorderedElementsAre(std::tuple("device_logins_by_player"),
                                              std::tuple("login_tokens_by_player"), std::tuple("receipts_by_player")));
    // One token from before the upgrade and one from the login just above.
    EXPECT_EQ(sql.Value<int>("SELECT COUNT(*) FROM login_tokens WHERE player_id = ?", id), 2);
}

TEST_P(Backend, AReceiptIsOnePlayersUntilItsGrantIsSaved) {
    const RedeemReceipt redeem{R"({"Store":"test","TransactionID":"T-1"})"};
    ann.LogIn("ann");
    bob.LogIn("bob");
    ann.Call(redeem);
    EXPECT_EQ(bob.Try(redeem).Code(), ErrorCode::ReceiptOfAnotherPlayer);
    // Bob's save is accepted, but naming T-1 in it must not mark Ann's receipt as granted.
    bob.Call(Save(1, "not his to close", {"T-1"}));
    ann.Call(Save(1, "no gems yet"));

    // The empty id makes the whole request bad. Neither the text nor the grant of T-1 may take
    // effect, and both are checked: the old text is still there, and the receipt can still be
    // redeemed.
    EXPECT_EQ(ann.Try(Save(2, "gems", {"T-1", ""})).Code(), ErrorCode::BadRequest);
    EXPECT_EQ(ann.Call(kRead).attachment, "no gems yet") << "a save is all or nothing";
    ann.Call(redeem);

    // Storing the text and closing the receipt happen in one save, so from here on T-1 cannot be
    // granted a second time.
    ann.Call(Save(3, "gems", {"T-1"}));
    EXPECT_EQ(ann.Try(redeem).Code(), ErrorCode::ReceiptAlreadyGranted);
    EXPECT_EQ(ann.Try(RedeemReceipt{"{}"}).Code(), ErrorCode::BadRequest);
}

// Names the version of the record that the device last read; an empty one says that it read none.
SetPlayerData SaveFrom(std::string version, std::int64_t sequence, std::string text,
                       std::vector<std::string> granted = {}) {
    SetPlayerData save = Save(sequence, std::move(text), std::move(granted));
    save.version = std::move(version);
    return save;
}

// Ann and Bob are two devices signed in to one account.
TEST_P(Backend, ASaveFromADeviceThatReadAnOlderRecordIsRefusedAndStoresNothing) {
    const RedeemReceipt redeem{R"({"TransactionID":"T-1"})"};
    ann.LogIn("ann");
    bob.LogIn("ann");
    ann.Call(SaveFrom("", 1, "ann's first"));
    const std::string first = bob.Call(kRead).version.value();
    // Still names no version, yet it is accepted, because the record it replaces is this login's
    // own.
    ann.Call(SaveFrom("", 2, "ann's second"));
    bob.Call(redeem);
    // Bob read the first record, and Ann has replaced it since. Storing his text would silently
    // undo her second save, so he gets a 409. The receipt he names must stay open, which redeeming
    // it again shows.
    const auto refused = bob.Try(SaveFrom(first, 1, "bob's, from ann's first", {"T-1"}));
    EXPECT_EQ(refused.status, 409u);
    EXPECT_EQ(refused.Code(), ErrorCode::RecordChanged);
    EXPECT_EQ(bob.Try(SaveFrom("", 2, "bob's, from nothing")).Code(), ErrorCode::RecordChanged);
    EXPECT_EQ(bob.Call(kRead).attachment, "ann's second");
    bob.Call(redeem);

    const std::string second = bob.Call(kRead).version.value();
    EXPECT_NE(second, first);
    bob.Call(SaveFrom(second, 3, "bob's, from ann's second", {"T-1"}));
    EXPECT_EQ(bob.Try(redeem).Code(), ErrorCode::ReceiptAlreadyGranted);
    // It names a version that was good a moment ago, but sequence 3 of the same login has already
    // been stored. It is passed over as outdated rather than refused as a conflict, and the text
    // stays as it was.
    bob.Call(SaveFrom(second, 2, "held up on the way"));
    EXPECT_EQ(ann.Try(SaveFrom("", 3, "ann's third, from her second")).Code(), ErrorCode::RecordChanged);
    EXPECT_EQ(ann.Call(kRead).attachment, "bob's, from ann's second");
    // A version is handed to the other devices of the account, so it must not reveal the token of
    // the login that wrote the record.
    EXPECT_THAT(ann.Call(kRead).version.value(), Not(HasSubstr(bob.loginToken)));
}

// It cannot name what it read, but it read the record at its login.
TEST_P(Backend, AnOlderGamesSaveReplacesOnlyARecordThatWasStoredBeforeItsLogin) {
    ann.LogIn("ann");
    ann.Call(Save(1, "ann's"));
    // Bob logs in after Ann's save, so he is taken to have read it, and his save without a version
    // may replace it.
    bob.LogIn("ann");
    bob.Call(Save(1, "bob's, from ann's"));
    // Moves Bob's record clearly past Ann's login. The test is quick enough for both to get the
    // same time otherwise, and then neither would count as the later one.
    server::Sql(database.Location()).Execute("UPDATE player_data SET modified = modified + 5");
    EXPECT_EQ(ann.Try(Save(2, "ann's, from before bob's")).Code(), ErrorCode::RecordChanged);
    // Bob's record now also lies after his own login, but he wrote it himself, so he may replace
    // it.
    bob.Call(Save(2, "bob's second"));
    EXPECT_EQ(ann.Call(kRead).attachment, "bob's second");
}

TEST_P(Backend, OfTwoSavesOnTwoServersThatStartFromOneRecordOneIsStored) {
    constexpr int kRounds = 20;
    const server::Server second(Options());
    HttpClient other(second.Ports().game);
    HttpClient third(server->Ports().game);
    for (HttpClient* device : {&ann, &other, &third}) device->LogIn("ann");
    // Gives the first round a record to read, since the loop takes its version without checking
    // that there is one.
    ann.Call(SaveFrom("", 1, "start"));
    for (int round = 1; round <= kRounds; ++round) {
        // A third device writes before each race, so neither racer is replacing a record of its
        // own. Both then depend on the version they read.
        third.Call(SaveFrom(third.Call(kRead).version.value(), round, "third"));
        const std::string read = ann.Call(kRead).version.value();
        EXPECT_EQ(other.Call(kRead).version, read);
        auto racing = std::async(std::launch::async, [&] { return other.Try(SaveFrom(read, round, "other")); });
        // Ann's numbers run one ahead of the round because her first save used 1.
        const unsigned annStatus = ann.Try(SaveFrom(read, round + 1, "ann")).status;
        const unsigned otherStatus = racing.get().status;
        // The lower status must be 200 and the higher 409. Two 200s would mean that one save was
        // lost unnoticed, and two 409s that neither was stored.
        ASSERT_EQ(std::min(annStatus, otherStatus), 200u);
        ASSERT_EQ(std::max(annStatus, otherStatus), 409u);
        EXPECT_EQ(third.Call(kRead).attachment, annStatus == 200 ? "ann" : "other");
    }
}

TEST_P(Backend, TwoServersAgreeOnWhoANewGuestIs) {
    constexpr int kGuests = 30;
    const server::Server second(Options());
    HttpClient other(second.Ports().game);
    const auto logInAll = [](HttpClient& client, std::vector<std::string>& ids) {
        // Both clients use the same names in the same order, so each guest is likely to be new to
        // both servers at about the same moment.
        for (int i = 0; i < kGuests; ++i) ids.push_back(client.LogIn(std::to_string(i)));
    };
    std::vector<std::string> here;
    std::vector<std::string> there;
    {
        const std::jthread racing([&] { logInAll(other, there); });
        logInAll(ann, here);
    }
    // For each name both servers must hand out one id, whichever of them created the player.
    EXPECT_EQ(here, there);
    EXPECT_EQ(server::Sql(database.Location()).Value<int>("SELECT COUNT(*) FROM players"), kGuests);

    ann.Call(Save(1, "shared"));
    // A token issued by one server must be honoured by the other, so both must look logins up in
    // the shared database.
    other.loginToken = ann.loginToken;
    EXPECT_EQ(other.Call(kRead).attachment, "shared");
}

TEST_P(Backend, AnExpiredLoginIsRefusedAndThenForgotten) {
    ann.LogIn("ann");
    server::Sql sql(database.Location());
    // Second 1 of the Unix epoch is long past, which spares the test from waiting for a login to
    // run out.
    sql.Execute("UPDATE login_tokens SET expires = 1");
    EXPECT_EQ(ann.Try(kRead).Code(), ErrorCode::NotSignedIn);
    bob.LogIn("bob");
    // Bob's login has cleared Ann's expired row away, and his own is the one left.
    EXPECT_EQ(sql.Value<int>("SELECT COUNT(*) FROM login_tokens"), 1);
}

TEST_P(Backend, ReportsAreRecordedOnlyWhenTheGameSendsThem) {
    HttpClient reporter(server->Ports().reports);
    // Escapes are decoded before the fields are stored: %26 becomes an ampersand inside the name
    // instead of ending it. %FF and %00 check that bytes which JSON text cannot carry as they are
    // do not spoil the report.
    EXPECT_THAT(reporter.Post("/game/roleLogin", "account=7&role_name=A+b%26%FF%00").body,
                HasSubstr(R"("status":"200")"));
    EXPECT_THAT(reporter.Get("/v1/recharge_relay?account=7&money=0.99").body, HasSubstr(R"("status":0)"));
    HttpClient forger(server->Ports().reports);
    for (const char* token : {"", "another game"}) {
        forger.gameToken = token;
        EXPECT_EQ(forger.Post("/game/rolePayRecharge", "account=7&pay_money=999").Code(), ErrorCode::WrongGameToken);
        EXPECT_EQ(forger.Get("/v1/recharge_relay?account=7&money=999").Code(), ErrorCode::WrongGameToken);
    }
    // The fields that end a chunked body come too late to speak for the request.
    const auto chunked = [](const std::string& header, const std::string& trailer) {
        const std::string body = "account=8&pay_money=1.99";
        // A chunk starts with its size in hexadecimal, so the 24 bytes of this body are announced
        // as 18. The trailer follows the closing chunk of size 0.
        return fmt::format(
            "POST /game/rolePayRecharge HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n{}\r\n"
            "{:x}\r\n{}\r\n0\r\n{}\r\n",
            header, body.size(), body, trailer);
    };
    const std::string token = fmt::format("{}: {}\r\n", kGameTokenHeader, reporter.gameToken);
    // The right token comes only in the trailer, after the body, and must not count.
    forger.SendRaw(chunked("", token));
    EXPECT_EQ(forger.Receive().Code(), ErrorCode::WrongGameToken);
    // Here the header is right and the trailer wrong, and the report must still be accepted.
    reporter.SendRaw(chunked(token, fmt::format("{}: another game\r\n", kGameTokenHeader)));
    EXPECT_THAT(reporter.Receive().body, HasSubstr(R"("status":"200")"));
    // Three rows, one for each accepted request, so none of the refused ones left anything behind.
    EXPECT_THAT(server::Sql(database.Location()).Rows<std::string>("SELECT fields FROM reports ORDER BY kind"),
                testing::ElementsAre(testing::FieldsAre(R"({"account":"7","money":"0.99"})"),
                                     testing::FieldsAre(HasSubstr(R"("role_name":"A b&)")),
                                     testing::FieldsAre(R"({"account":"8","pay_money":"1.99"})")));
}

TEST_P(Backend, AFloodOfReportsFromOneAddressIsHeldToTheRate) {
    constexpr int kConnections = 20;
    constexpr int kEach = 100;
    const std::string body = "account=7&pay_orderid=forged&pay_money=999";
    const std::string request =
        fmt::format("POST /game/rolePayRecharge HTTP/1.1\r\nHost: localhost\r\n{}: {}\r\nContent-Length: {}\r\n\r\n{}",
                    kGameTokenHeader, ann.gameToken, body.size(), body);
    std::string batch;
    for (int i = 0; i < kEach; ++i) batch += request;

    // The clock starts before the first connection, so the time measured is at least as long as
    // the server had to earn more reports.
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<HttpClient>> flood;
    // Twenty connections share one address, so their 2000 reports must draw on one allowance.
    // Opening more connections must gain the sender nothing.
    for (int i = 0; i < kConnections; ++i) {
        flood.push_back(std::make_unique<HttpClient>(server->Ports().reports));
        flood.back()->SendRaw(batch);
    }
    std::map<unsigned, int> statuses;
    for (const auto& client : flood) {
        for (int i = 0; i < kEach; ++i) ++statuses[client->Receive().status];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const int stored = server::Sql(database.Location()).Value<int>("SELECT COUNT(*) FROM reports").value();
    // Each 200 must stand for a stored row, and each report beyond the allowance gets a 429.
    EXPECT_EQ(statuses[200], stored);
    EXPECT_EQ(statuses[200] + statuses[429], kConnections * kEach);
    // The burst, and what the rate has earned meanwhile.
    EXPECT_GE(stored, 100);
    // Over 1.5 seconds, for example, the limit is 100 + 15 + 1 = 116 reports. The 1 covers a
    // fraction lost in rounding down.
    EXPECT_LE(stored, 100 + static_cast<int>(10 * seconds) + 1) << "in " << seconds << " s";
}

TEST_P(Backend, ACrowdOfAddressesIsHeldToTheRateOfAllReports) {
    // Each well within its own share, and all of them together far beyond the server's.
    constexpr int kAddresses = 250;
    constexpr int kBurst = 200;
    constexpr int kRate = 20;
    server::ServerOptions options = Options();
    options.allReportsBurst = kBurst;
    options.allReportsPerSecond = kRate;
    server.emplace(options);
    const auto report = [this](const std::string& body) {
        return fmt::format("POST /game/roleLogin HTTP/1.1\r\nHost: localhost\r\n{}: {}\r\nContent-Length: {}\r\n\r\n{}",
                           kGameTokenHeader, ann.gameToken, body.size(), body);
    };
    // The last is refused for its form, but only after it has counted.
    const std::string batch = report("account=7") + report("account=8") + report("account=9") + report("role_id=9");
    constexpr int kEach = 4;

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<HttpClient>> crowd;
    for (int i = 0; i < kAddresses; ++i) {
        crowd.push_back(std::make_unique<HttpClient>(server->Ports().reports, fmt::format("127.1.0.{}", i + 1)));
        crowd.back()->SendRaw(batch);
    }
    std::map<unsigned, int> statuses;
    std::optional<ErrorCode> refusal;
    for (const auto& client : crowd) {
        for (int i = 0; i < kEach; ++i) {
            const test::HttpReply reply = client->Receive();
            ++statuses[reply.status];
            if (reply.status == 429) refusal = reply.Code();
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const int stored = server::Sql(database.Location()).Value<int>("SELECT COUNT(*) FROM reports").value();
    EXPECT_EQ(statuses[200], stored);
    EXPECT_EQ(statuses[200] + statuses[400] + statuses[429], kAddresses * kEach);
    EXPECT_EQ(refusal, ErrorCode::TooManyAttempts);
    // Reports of bad form use up the shared allowance too, so both statuses are held against the
    // limit.
    const int counted = statuses[200] + statuses[400];
    EXPECT_GE(counted, kBurst);
    EXPECT_LE(counted, kBurst + static_cast<int>(kRate * seconds) + 1) << "in " << seconds << " s";
}

TEST_P(Backend, ACrowdOfHeavySendersLeavesAPartOfAllReportsToQuietAddresses) {
    // Each sends its whole burst, within its own limit, and all of them together ask for the whole total.
    server.emplace(ReportOptions(100, 1000));
    int crowd = 0;
    for (int i = 1; i <= 10; ++i) crowd += SendReports(fmt::format("127.2.0.{}", i), 100)[200];
    // The heavy senders get most of the total but must not get all of it.
    EXPECT_GE(crowd, 800);
    EXPECT_LT(crowd, 1000);
    // Players who send a report or two at a login still get through.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(SendReports(fmt::format("127.3.0.{}", i), 3)[200], 3) << i;
}

TEST_P(Backend, AnAddressOverItsOwnShareTakesNothingFromTheOthers) {
    // The first address gets its 20 and has 80 refused, which leaves 10 of the total of 30. If
    // refused reports were charged to the total, nothing would be left for the second address.
    server.emplace(ReportOptions(20, 30));
    EXPECT_EQ(SendReports("127.4.0.1", 100)[200], 20);
    EXPECT_EQ(SendReports("127.4.0.2", 8)[200], 8);
}

/// Reports sent a second apart, so that each burst has a second of its own, and what the table keeps of them.
class KeptReports {
public:
    KeptReports(std::uint16_t port, std::string location) : port(port), sql(std::move(location)) {}

    /// Each report is close to the largest, with its number in it.
    void SendBurst(int count, std::chrono::milliseconds pause = std::chrono::milliseconds(1100),
                   const std::string& from = kReporter) {
        const std::string padding(3900, 'x');
        HttpClient reporter(port, from);
        for (int i = 0; i < count; ++i) {
            // Numbers the reports through n, so that a test can tell later which ones are still in
            // the table.
            EXPECT_EQ(reporter.Post("/game/roleLogin", fmt::format("account=7&n={}&pad={}", sent++, padding)).status,
                      200);
        }
        // None is dropped before it is two seconds old, so each is seen here in the second it was given.
        for (const auto& [received, text, bytes] : sql.Rows<std::int64_t, std::string, std::int64_t>(
                 "SELECT received, fields, octet_length(kind) + octet_length(fields) + 64 FROM reports")) {
            const auto fields = base::FromJson<std::map<std::string, std::string>>(text);
            // Reports sent by other means may have no number and are passed over. Every burst
            // reads the whole table again, so numbers already noted are simply written once more.
            if (fields.contains("n")) arrivals[std::stoi(fields.at("n"))] = {received, bytes};
        }
        std::this_thread::sleep_for(pause);
    }

    /// What the size bound leaves of the reports sent, all from one address: their newest whole seconds, as many as
    /// fit. A burst may fall across two seconds.
    std::vector<int> NewestSecondsWithin(std::int64_t bytes) const {
        // Sorted from the newest second to the oldest, the order in which the bound is filled.
        std::map<std::int64_t, std::pair<std::vector<int>, std::int64_t>, std::greater<>> bySecond;
        for (const auto& [number, arrival] : arrivals) {
            auto& [numbers, secondBytes] = bySecond[arrival.first];
            numbers.push_back(number);
            secondBytes += arrival.second;
        }
        std::vector<int> kept;
        for (const auto& [second, held] : bySecond) {
            // A second is kept whole or not at all, and the first that does not fit ends the
            // search, even if an older and smaller one would. With bursts of ten, each about
            // 40,000 bytes, a bound of 99,100 holds two seconds and goes below zero on the third,
            // so 20 reports stay.
            if ((bytes -= held.second) < 0) break;
            kept.insert(kept.end(), held.first.begin(), held.first.end());
        }
        std::ranges::sort(kept);
        return kept;
    }

    std::int64_t Bytes() {
        // A sum over no rows is null in SQL, and an empty table must count as 0 bytes. The 64 for
        // each row is the same allowance as in kReportBytes.
        return sql
            .Value<std::int64_t>(
                "SELECT SUM(octet_length(kind) + octet_length(fields)) + 64 * COUNT(*) "
                "FROM reports")
            .value_or(0);
    }

    /// The numbers of the reports kept, in order; with `after`, of those received after that second only.
    std::vector<int> Numbers(std::int64_t after = 0) {
        // Every row read must have a number, as at() throws on one without it. Tests that mix in
        // other reports have to query the table themselves.
        std::vector<int> numbers;
        for (const auto& [fields] : sql.Rows<std::string>("SELECT fields FROM reports WHERE received > ?", after)) {
            numbers.push_back(std::stoi(base::FromJson<std::map<std::string, std::string>>(fields).at("n")));
        }
        std::ranges::sort(numbers);
        return numbers;
    }

    /// Waits until the table holds the reports from `first` on, and no others.
    bool AwaitFrom(int first) {
        // Runs from first to sent - 1: with six sent, 3 gives 3, 4 and 5, while 6 gives an empty
        // list, so that the wait is for an empty table.
        std::vector<int> expected(sent - first);
        std::iota(expected.begin(), expected.end(), first);
        return Await(expected);
    }

    /// Waits until the table holds just these reports. The trimmer may be slow on a busy machine, but it gets there.
    bool Await(const std::vector<int>& expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Numbers() != expected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Reads the table once more after the loop, so a timeout is reported as a failure and not
        // taken for success.
        return Numbers() == expected;
    }

    /// Waits until the table is within `bytes`, and says whether it is.
    bool AwaitWithin(std::int64_t bytes) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Bytes() > bytes && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return Bytes() <= bytes;
    }

    static constexpr const char* kReporter = "127.0.0.1";
    // Public so that a test can start the count elsewhere, which keeps the numbers of several
    // senders apart.
    int sent = 0;

private:
    std::uint16_t port;
    server::Sql sql;
    /// The second in which each report was received, and what it counts for.
    std::map<int, std::pair<std::int64_t, std::int64_t>> arrivals;
};

TEST_P(Backend, ReportsPastTheirSizeGoOldestFirstWhileSavesGoOn) {
    constexpr int kBurst = 10;
    // Room for two bursts and a half.
    server::ServerOptions options = SizeBoundOptions(25);
    server.emplace(options);
    HttpClient player(server->Ports().game);
    player.LogIn("ann");
    std::vector<test::HttpReply> saves;
    auto slowest = std::chrono::steady_clock::duration::zero();
    // Saves without a pause while the trimming runs. The vector and the slowest time belong to
    // this thread until it is joined, so the checks on them come after that.
    std::jthread saving([&](const std::stop_token& stop) {
        HttpClient saver(server->Ports().game);
        saver.loginToken = player.loginToken;
        while (!stop.stop_requested()) {
            const auto start = std::chrono::steady_clock::now();
            saves.push_back(saver.Try(Save(std::ssize(saves) + 1, std::string(4000, 's'))));
            slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        }
    });

    KeptReports reports(server->Ports().reports, database.Location());
    // Forty reports against a bound with room for about 25, spread over seconds of their own, so
    // the two oldest bursts are expected to go.
    for (int burst = 0; burst < 4; ++burst) reports.SendBurst(kBurst);
    // The oldest go, whole seconds at a time, until what is left is within the bound.
    EXPECT_TRUE(reports.Await(reports.NewestSecondsWithin(options.reportBytesKept)))
        << testing::PrintToString(reports.Numbers());
    EXPECT_LE(reports.Bytes(), options.reportBytesKept);
    // One more burst shows that trimming goes on after the table has once been brought within its
    // bound.
    reports.SendBurst(kBurst);
    EXPECT_TRUE(reports.Await(reports.NewestSecondsWithin(options.reportBytesKept)))
        << testing::PrintToString(reports.Numbers());
    saving.request_stop();
    saving.join();

    EXPECT_GT(saves.size(), 10u);
    EXPECT_TRUE(std::ranges::all_of(saves, [](const test::HttpReply& save) { return save.status == 200; }));
    // Trimming must not hold the database so long that a player's save has to wait noticeably for
    // it.
    EXPECT_LT(slowest, std::chrono::seconds(1));
    HttpClient reader(server->Ports().game);
    reader.loginToken = player.loginToken;
    EXPECT_EQ(reader.Call(kRead).attachment, std::string(4000, 's'));
}

TEST_P(Backend, ReportsWrittenIntoASecondAlreadyCountedAreFoundAndDropped) {
    server::ServerOptions options = SizeBoundOptions(25);
    // The server keeps its own count between trims, and rows added behind its back appear in it at
    // the next fresh count. A short interval brings that within the test's time.
    options.reportsCountedAfreshEvery = std::chrono::seconds(2);
    server.emplace(options);
    KeptReports reports(server->Ports().reports, database.Location());
    reports.SendBurst(10);
    // The pause outlasts the two-second interval, so a fresh count has come round before the extra
    // rows are written.
    reports.SendBurst(10, std::chrono::milliseconds(3000));
    // As another server's late commit, or this one's under a clock set back, writes them: into the oldest second,
    // which has been counted by now. A burst may well fall across two seconds, so what is left once that second has
    // gone is read from the table rather than assumed.
    server::Sql sql(database.Location());
    const auto first = sql.Value<std::int64_t>("SELECT MIN(received) FROM reports");
    ASSERT_TRUE(first);
    // The numbers that must be left once the oldest second is gone, read before the extra rows go
    // in.
    const std::vector<int> later = reports.Numbers(*first);
    ASSERT_GE(later.size(), 10u);
    // In one commit, as another server's would land: a trim between single rows would rightly leave those after it.
    sql.Begin();
    // Twenty rows join a second that holds up to ten, numbered from 100 to keep them apart. The
    // table then has 40 reports against a bound of about 25. Dropping the oldest second alone
    // brings it back.
    for (int i = 0; i < 20; ++i) {
        sql.Execute("INSERT INTO reports (received, kind, fields, address) VALUES (?, 'roleLogin', ?, ?)", *first,
                    fmt::format(R"({{"n":"{}","pad":"{}"}})", 100 + i, std::string(3900, 'x')), KeptReports::kReporter);
    }
    sql.Execute("COMMIT");
    // The table is over its bound by them, and its oldest second goes with them.
    EXPECT_TRUE(reports.Await(later)) << testing::PrintToString(reports.Numbers());
}

TEST_P(Backend, AQuietAddressKeepsItsReportsWhileABusyOneFillsTheSizeManyTimesOver) {
    server::ServerOptions options = SizeBoundOptions(25);
    server.emplace(options);
    KeptReports reports(server->Ports().reports, database.Location());
    // A player's login and, a second later, a payment: the oldest in the table.
    reports.SendBurst(1, std::chrono::milliseconds(1100), "127.5.0.2");
    reports.SendBurst(1, std::chrono::milliseconds(100), "127.5.0.2");
    // Six times the bound from one address, a little at a time over many seconds, and none of them holding as much as
    // the bound.
    for (int burst = 0; burst < 25; ++burst) reports.SendBurst(6, std::chrono::milliseconds(400), "127.5.0.1");
    EXPECT_TRUE(reports.AwaitWithin(options.reportBytesKept));
    const std::vector<int> kept = reports.Numbers();
    // Stops here if too few are left, since the next line takes the first two without checking.
    ASSERT_GE(kept.size(), 3u);
    EXPECT_THAT(std::vector(kept.begin(), kept.begin() + 2), ElementsAre(0, 1));
    // The busy one keeps its newest.
    EXPECT_EQ(kept.back(), reports.sent - 1);
}

TEST_P(Backend, MoreQuietAddressesThanTheTrimmerFollowsKeepTheirReportsWhileABusyOneFillsTheSize) {
    constexpr int kQuiet = 1100;
    // The total burst of 5000 lets the 1100 logins and the 100 busy reports all through the rate
    // limit.
    server::ServerOptions options = SizeBoundOptions(60, 5000);
    server.emplace(options);
    // A login each, small, from more addresses than have a place in the trimmer's count.
    for (int i = 0; i < kQuiet; ++i) {
        HttpClient player(server->Ports().reports, fmt::format("127.7.{}.{}", i / 250, i % 250 + 1));
        ASSERT_EQ(player.Post("/game/roleLogin", fmt::format("account=q{}", i)).status, 200u) << i;
    }
    KeptReports reports(server->Ports().reports, database.Location());
    // Numbers the busy reports from 1100 on; the quiet ones carry no number at all.
    reports.sent = kQuiet;
    for (int burst = 0; burst < 20; ++burst) reports.SendBurst(5, std::chrono::milliseconds(300), "127.7.9.1");
    server::Sql sql(database.Location());
    const auto quietKept = [&] {
        return sql.Value<int>("SELECT COUNT(*) FROM reports WHERE address LIKE '127.7.%' AND address <> '127.7.9.1'");
    };
    EXPECT_TRUE(reports.AwaitWithin(options.reportBytesKept));
    // The small logins take up less than half of the bound, so the space can be won back from the
    // busy address alone, and not one login may be lost.
    EXPECT_EQ(quietKept(), kQuiet);
}

TEST_P(Backend, OfServersSharingADatabaseOneTrimsItsReportsAndAnotherTakesOverWhenItStops) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "Servers share a PostgreSQL database";
    server::ServerOptions options = SizeBoundOptions(25);
    server.emplace(options);
    std::optional<server::Server> other(std::in_place, options);
    KeptReports here(server->Ports().reports, database.Location());
    KeptReports there(other->Ports().reports, database.Location());
    // The quiet address's single report becomes number 1000, which each round looks for
    // afterwards.
    there.sent = 1000;
    there.SendBurst(1, std::chrono::milliseconds(1100), "127.6.0.2");
    // A busy address through both, in seconds that each hold less than the bound; then all of it counted. Were both
    // to trim, each would miss what the other dropped, and go on dropping far below the bound.
    const auto fill = [&](std::vector<KeptReports*> through) {
        for (int burst = 0; burst < 16; ++burst) {
            // Bursts take turns between the servers given, and with one server they all go to it.
            through[burst % through.size()]->SendBurst(6, std::chrono::milliseconds(400), "127.6.0.1");
        }
        // Gives a second trimmer, if there were one, time to drop too much before the table is
        // measured.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        EXPECT_TRUE(here.AwaitWithin(options.reportBytesKept));
        const std::vector<int> kept = here.Numbers();
        // The table may end up to 18 reports, or three bursts, below the bound, since whole
        // seconds are dropped at a time. Two servers trimming side by side would take it lower.
        EXPECT_GE(here.Bytes(), options.reportBytesKept - 18 * kReportBytes) << testing::PrintToString(kept);
        // Numbers returns a sorted list, which the binary search relies on.
        EXPECT_TRUE(std::ranges::binary_search(kept, 1000)) << testing::PrintToString(kept);
    };
    fill({&here, &there});
    // Whichever held the trim, one of the two stops while the other goes on alone.
    server.reset();
    // The reports go through the server that is left. The checks in fill still use here, whose own
    // database connection does not need its server.
    fill({&there});
    server.emplace(options);
    KeptReports again(server->Ports().reports, database.Location());
    again.sent = 2000;
    // The new server is running already when the old one stops, so it has to take over the
    // trimming. With the previous round, this covers a handover in each direction.
    other.reset();
    fill({&again});
}

TEST_P(Backend, ReportsPastTheirAgeGo) {
    server::ServerOptions options = ReportOptions(1000, 1000);
    options.reportsKeptFor = std::chrono::seconds(2);
    options.reportBytesKept = 0;
    server.emplace(options);
    KeptReports reports(server->Ports().reports, database.Location());
    // Two seconds apart, so that a second's turn comes between the two.
    reports.SendBurst(3, std::chrono::milliseconds(2100));
    reports.SendBurst(3);
    // The first burst goes while the second is still there, so age is judged by when each report
    // was received.
    EXPECT_TRUE(reports.AwaitFrom(3)) << testing::PrintToString(reports.Numbers());
    // All six have been sent, so this waits until the table is empty.
    EXPECT_TRUE(reports.AwaitFrom(6)) << testing::PrintToString(reports.Numbers());
}

TEST_P(Backend, ADatabaseFromBeforeTheBoundsKeepsItsReportsAndLogins) {
    server.reset();
    // A database of its own, because the fixture's already has the tables of today.
    test::ScratchDatabase older(GetParam());
    {
        server::Sql sql(older.Location());
        sql.Execute("CREATE TABLE schema_versions (component TEXT PRIMARY KEY, version BIGINT NOT NULL)");
        // Version 1 tells the server that starts later which upgrades these tables still need.
        sql.Execute("INSERT INTO schema_versions VALUES ('reports', 1), ('accounts', 1)");
        sql.Execute("CREATE TABLE reports (received BIGINT NOT NULL, kind TEXT NOT NULL, fields TEXT NOT NULL)");
        sql.Execute("CREATE TABLE players (id TEXT PRIMARY KEY, display_name TEXT NOT NULL, created BIGINT NOT NULL)");
        sql.Execute(
            "CREATE TABLE device_logins (credentials_hash TEXT PRIMARY KEY, "
            "player_id TEXT NOT NULL REFERENCES players)");
        sql.Execute(
            "CREATE TABLE login_tokens (token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players, "
            "expires BIGINT NOT NULL)");
        sql.Execute("CREATE INDEX login_tokens_by_expiry ON login_tokens (expires)");
        const std::int64_t now = std::time(nullptr);
        // One older than reports are kept.
        for (const std::int64_t age : {31 * 86400, 60, 59}) {
            sql.Execute("INSERT INTO reports VALUES (?, 'roleLogin', ?)", now - age,
                        fmt::format(R"({{"n":"{}"}})", age));
        }
        sql.Execute("INSERT INTO players VALUES ('ann', 'Ann', ?)", now);
        // The table holds a hash of the token, while the client below sends the token itself.
        sql.Execute("INSERT INTO login_tokens VALUES (?, 'ann', ?)", server::Hash("ann's token"), now + 1000);
    }
    server::ServerOptions options = Options();
    options.database = older.Location();
    server.emplace(options);

    HttpClient client(server->Ports().game);
    client.loginToken = "ann's token";
    EXPECT_EQ(client.Call(GetPlayerDetails{}).displayName, "Ann");
    server::Sql sql(older.Location());
    const auto kept = [&] { return sql.Rows<std::string>("SELECT fields FROM reports ORDER BY received"); };
    // Waits up to ten seconds for the trimmer to drop the report that is 31 days old.
    for (int wait = 0; wait < 100 && kept().size() > 2; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Ordered by the time received, so the report of 60 seconds ago comes before that of 59.
    EXPECT_THAT(kept(), ElementsAre(testing::FieldsAre(R"({"n":"60"})"), testing::FieldsAre(R"({"n":"59"})")));
}

TEST_P(Backend, APushTokenGoesOnlyWithTheSignedInPlayersOwnSocialAccount) {
    test::SocialPlayer asha(server->Ports().game, "Asha");
    test::SocialPlayer bimal(server->Ports().game, "Bimal");
    const std::string ashas = asha.account.socialId;
    // Names Asha's social id in each request, so what differs between the attempts is who is
    // signed in.
    const std::string form = "deviceId=phone&facebookId=" + ashas + "&firebaseToken=push";
    server::Sql sql(database.Location());
    const auto tokens = [&] {
        return sql.Rows<std::string, std::string>("SELECT player_id, social_id FROM push_tokens");
    };

    EXPECT_EQ(ann.Post("/notification/setToken", form).Code(), ErrorCode::NotSignedIn);
    ann.LogIn("ann");
    EXPECT_EQ(ann.Post("/notification/setToken", form).Code(), ErrorCode::Forbidden) << "a guest has no social id";
    // Bimal has a social account as well, but it is not the one that the form names.
    EXPECT_EQ(bimal.http.Post("/notification/setToken", form).Code(), ErrorCode::Forbidden);
    EXPECT_THAT(tokens(), testing::IsEmpty());

    EXPECT_THAT(asha.http.Post("/notification/setToken", form).body, HasSubstr(R"("response":{"status":true)"));
    EXPECT_THAT(tokens(), testing::ElementsAre(testing::FieldsAre(asha.login.playerId, ashas)));
    // Removing is held to the same rule: Bimal's request leaves Asha's row in place, and her own
    // then takes it away.
    bimal.http.Post("/notification/removeToken", "facebookId=" + ashas);
    EXPECT_EQ(tokens().size(), 1u);
    asha.http.Post("/notification/removeToken", "facebookId=" + ashas);
    EXPECT_THAT(tokens(), testing::IsEmpty());
}

}  // namespace
