// Logins and durable saves per second, against a server with SQLite on the disk that holds this build.

#include <chrono>
#include <deque>
#include <thread>

#include <fmt/format.h>

#include "server/Server.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

namespace {

constexpr int kConnections = 64;
constexpr int kPlayers = 250 * kConnections;
constexpr size_t kRecordBytes = 4096;

using Clients = std::deque<test::HttpClient>;

/// Calls `step(client, player)` once for every player, each connection waiting for one reply before its next request.
double PerSecond(Clients& clients, const auto& step) {
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        threads.reserve(kConnections);
        for (int first = 0; first < kConnections; ++first) {
            threads.emplace_back([&, first] {
                for (int player = first; player < kPlayers; player += kConnections) step(clients[first], player);
            });
        }
    }
    return kPlayers / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// As full of quotes as a real record, and different each time, since SQLite skips pages that have not changed.
std::string Record(int player, int sequence) {
    std::string record = "{";
    for (int i = 0; record.size() < kRecordBytes; ++i) record += fmt::format(R"("field{}":{},)", i, player + sequence);
    record.back() = '}';
    return record;
}

}  // namespace

int main() try {
    // The temporary folder may be in memory, where nothing is durable.
    const test::ScratchFolder folder(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    const server::Server server({.ports = {0, 0, 0}, .database = folder / "bench.sqlite"});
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

    fmt::print("first_logins_per_s {:.0f}\n", PerSecond(clients, logIn));
    fmt::print("logins_per_s {:.0f}\n", PerSecond(clients, logIn));
    fmt::print("first_saves_per_s {:.0f}\n", PerSecond(clients, save(1)));
    fmt::print("saves_per_s {:.0f}\n", PerSecond(clients, save(2)));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
