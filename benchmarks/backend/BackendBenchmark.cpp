// Logins and durable saves per second, against a server with SQLite on the disk that holds this build. With
// --busy-week the database holds, before the first login, what a busy week leaves in it.

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "server/Server.h"
#include "server/storage/Sql.h"
#include "server_support/DiskScratch.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnections = 64;
constexpr int kPlayers = 250 * kConnections;
constexpr size_t kRecordBytes = 4096;
constexpr std::int64_t kWeekGuests = 1'000'000;
constexpr std::int64_t kWeekReceipts = 100'000;

using Clients = std::deque<test::HttpClient>;

struct Round {
    double perSecond = 0;
    double p99Milliseconds = 0;
};

/// Calls `step(client, player)` once for every player, each connection waiting for one reply before its next request.
Round Measure(Clients& clients, const auto& step) {
    std::vector<double> milliseconds;
    std::mutex millisecondsMutex;
    const auto start = Clock::now();
    {
        std::vector<std::jthread> threads;
        threads.reserve(kConnections);
        for (int first = 0; first < kConnections; ++first) {
            threads.emplace_back([&, first] {
                std::vector<double> own;
                for (int player = first; player < kPlayers; player += kConnections) {
                    const auto sent = Clock::now();
                    step(clients[first], player);
                    own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
                const std::scoped_lock lock(millisecondsMutex);
                milliseconds.insert(milliseconds.end(), own.begin(), own.end());
            });
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto p99 = milliseconds.begin() + static_cast<std::ptrdiff_t>(milliseconds.size() * 99 / 100);
    std::ranges::nth_element(milliseconds, p99);
    return {kPlayers / seconds, *p99};
}

/// As full of quotes as a real record, and different each time, since SQLite skips pages that have not changed.
std::string Record(int player, int sequence) {
    std::string record = "{";
    for (int i = 0; record.size() < kRecordBytes; ++i) record += fmt::format(R"("field{}":{},)", i, player + sequence);
    record.back() = '}';
    return record;
}

/// What a week of guests leaves behind: each with a device and a login token that is still good, and receipts. The
/// server makes the tables first, so that they are its own; the rows go straight in, in one transaction.
void FillWithABusyWeek(const std::string& database) {
    { const server::Server makesTheTables({.ports = {0, 0, 0}, .database = database}); }
    server::Sql sql(database);
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::int64_t created = (now - std::chrono::days(7)).count();
    const std::int64_t expires = (now + std::chrono::days(23)).count();
    sql.Begin();
    // Ids and hashes of the same lengths as the server's, and none that it could give. Every argument goes as a text,
    // which SQLite orders after every number.
    sql.Execute(
        "INSERT INTO players SELECT printf('w%023x', i), '', ? + i % 604800 FROM (WITH RECURSIVE n(i) AS (SELECT 0 "
        "UNION ALL SELECT i + 1 FROM n WHERE i + 1 < CAST(? AS BIGINT)) SELECT i FROM n)",
        created, kWeekGuests);
    sql.Execute(
        "INSERT INTO device_logins SELECT printf('d%063x', i), printf('w%023x', i) FROM (WITH RECURSIVE n(i) AS "
        "(SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < CAST(? AS BIGINT)) SELECT i FROM n)",
        kWeekGuests);
    sql.Execute(
        "INSERT INTO login_tokens (token_hash, player_id, expires, issued) SELECT printf('t%063x', i), "
        "printf('w%023x', i), ?, (? - 2592000) * 1000000 FROM (WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
        "FROM n WHERE i + 1 < CAST(? AS BIGINT)) SELECT i FROM n)",
        expires, expires, kWeekGuests);
    sql.Execute(
        "INSERT INTO receipts SELECT printf('week-%d', i), printf('w%023x', i * 10), ? + i, i % 2 FROM (WITH RECURSIVE "
        "n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < CAST(? AS BIGINT)) SELECT i FROM n)",
        created, kWeekReceipts);
    sql.Execute("COMMIT");
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> options(argv + 1, argv + argc);
    const bool isBusyWeek = options == std::vector<std::string_view>{"--busy-week"};
    if (!options.empty() && !isBusyWeek) {
        fmt::print(stderr, "usage: bench-backend [--busy-week]\n");
        return 2;
    }
    const test::ScratchFolder folder(test::DiskTemporaryFolder());
    test::RemoveWhenStopped(folder.Path());
    const std::string database = folder / "bench.sqlite";
    if (isBusyWeek) FillWithABusyWeek(database);
    const server::Server server({.ports = {0, 0, 0}, .database = database});
    Clients clients;
    for (int i = 0; i < kConnections; ++i) clients.emplace_back(server.Ports().game);

    std::vector<std::string> tokens(kPlayers);
    const auto logIn = [&](test::HttpClient& client, int player) {
        client.LogIn(fmt::format("device-{}", player));
        tokens[player] = client.loginToken;
    };
    const auto save = [&](int sequence) {
        return [&tokens, sequence](test::HttpClient& client, int player) {
            client.loginToken = tokens[player];
            client.Call(protocol::SetPlayerData{"LastLogin", 1, Record(player, sequence), sequence});
        };
    };

    fmt::print("first_logins_per_s {:.0f}\n", Measure(clients, logIn).perSecond);
    fmt::print("logins_per_s {:.0f}\n", Measure(clients, logIn).perSecond);
    fmt::print("first_saves_per_s {:.0f}\n", Measure(clients, save(1)).perSecond);
    const Round saves = Measure(clients, save(2));
    fmt::print("saves_per_s {:.0f}\n", saves.perSecond);
    fmt::print("save_p99_ms {:.1f}\n", saves.p99Milliseconds);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
