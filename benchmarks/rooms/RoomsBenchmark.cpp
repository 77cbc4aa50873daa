// Holds many two-player rooms on the real server program over loopback. Each room relays two calls a second, and
// each player also pings and carries a card as the game does. `./bench rooms [ROOMS [SECONDS]]`

#include <algorithm>
#include <deque>
#include <thread>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "base/Files.h"
#include "protocol/RoomMessages.h"
#include "server_support/ChildProcess.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

namespace {

namespace asio = boost::asio;
using namespace protocol::rooms;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 8000;
constexpr int kSeconds = 20;
constexpr int kAtOnce = 32;
constexpr size_t kCardBytes = 2048;
constexpr size_t kAimBytes = 160;
constexpr auto kDrainTime = 2s;
constexpr auto kSetUpLimit = 180s;

void Rethrow(std::exception_ptr failure) {
    if (failure) std::rethrow_exception(failure);
}

std::vector<std::string> LogIn(std::uint16_t port, int players) {
    std::vector<std::string> tokens(players);
    std::vector<std::jthread> threads;
    threads.reserve(kAtOnce);
    for (int first = 0; first < kAtOnce; ++first) {
        threads.emplace_back([&, first] {
            test::HttpClient client(port);
            for (int player = first; player < players; player += kAtOnce) {
                client.LogIn(fmt::format("device-{}", player));
                tokens[player] = client.loginToken;
            }
        });
    }
    threads.clear();
    return tokens;
}

struct Player {
    Player(asio::io_context& io, std::string token) : socket(io), token(std::move(token)) {}

    void Send(const ClientMessage& message) {
        boost::system::error_code seenByTheReader;
        socket.write(asio::buffer(EncodeForServer(message)), seenByTheReader);
    }

    ServerMessage TakeMessage() {
        const auto message = DecodeFromServer({static_cast<const char*>(input.data().data()), input.size()});
        input.clear();
        return message.value();
    }

    boost::beast::websocket::stream<asio::ip::tcp::socket, false> socket;
    boost::beast::flat_buffer input;
    std::string token;
    bool isInRoom = false;
};

class Crowd {
public:
    Crowd(std::uint16_t port, const std::vector<std::string>& tokens, std::chrono::seconds duration)
        : server(asio::ip::address_v4::loopback(), port), duration(duration) {
        for (const std::string& token : tokens) players.emplace_back(io, token);
    }

    void Run() {
        for (int first = 0; first < kAtOnce; ++first) co_spawn(io, FillRooms(first), Rethrow);
        co_spawn(io, Pace(), Rethrow);
        io.run_for(kSetUpLimit + duration);
    }

    void Report(double serverKilobytes) {
        std::ranges::sort(relayMilliseconds);
        const auto percentile = [this](size_t percent) {
            return relayMilliseconds.at(relayMilliseconds.size() * percent / 100);
        };
        fmt::print("players {}\n", std::ranges::count(players, true, &Player::isInRoom));
        fmt::print("messages {}\n", sentAt.size());
        fmt::print("lost {}\n", sentAt.size() - relayMilliseconds.size());
        fmt::print("relay_ms_p50 {:.2f}\n", percentile(50));
        fmt::print("relay_ms_p99 {:.2f}\n", percentile(99));
        fmt::print("kb_per_player {:.1f}\n", serverKilobytes / static_cast<double>(players.size()));
    }

private:
    awaitable<void> FillRooms(size_t first) {
        for (size_t room = first; 2 * room < players.size(); room += kAtOnce) {
            const std::string name = fmt::format("bench-{}", room);
            const ClientMessage create = Create{.name = name, .limit = 2};
            const ClientMessage join = Join{.name = name};
            co_await Enter(players[2 * room], create);
            co_await Enter(players[2 * room + 1], join);
        }
    }

    awaitable<void> Enter(Player& player, const ClientMessage& request) {
        co_await player.socket.next_layer().async_connect(server, use_awaitable);
        player.socket.next_layer().set_option(asio::ip::tcp::no_delay(true));
        player.socket.secure_prng(false);
        co_await player.socket.async_handshake("localhost", kPath, use_awaitable);
        player.Send(Hello{player.token});
        co_await player.socket.async_read(player.input, use_awaitable);
        player.TakeMessage();
        player.Send(request);
        co_await player.socket.async_read(player.input, use_awaitable);
        if (!std::holds_alternative<Joined>(player.TakeMessage())) throw std::runtime_error("A player was refused");

        player.Send(MemberUpdate{.properties = {{"ps", 2}, {"ppd", std::string(kCardBytes, 'c')}}});
        player.isInRoom = true;
        ++entered;
        Listen(player);
    }

    void Listen(Player& player) {
        player.socket.async_read(player.input, [this, &player](boost::system::error_code error, size_t) {
            player.isInRoom = !error;
            if (error) return;
            const ServerMessage message = player.TakeMessage();
            if (const auto* call = std::get_if<Call>(&message)) {
                const auto delay = Clock::now() - sentAt.at(std::get<int>(call->arguments.at(0)));
                relayMilliseconds.push_back(std::chrono::duration<double, std::milli>(delay).count());
            }
            Listen(player);
        });
    }

    /// Goes round the players once a second, evenly, on a schedule that slow answers do not stretch.
    awaitable<void> Pace() {
        asio::steady_timer timer(io);
        const Clock::time_point start = Clock::now();
        const auto gap = Clock::duration(1s) / std::ssize(players);
        const size_t callsWanted = players.size() * duration.count();
        for (size_t turn = 0; sentAt.size() < callsWanted;) {
            timer.expires_after(1ms);
            co_await timer.async_wait(use_awaitable);
            for (const size_t due = (Clock::now() - start) / gap; turn < due && sentAt.size() < callsWanted; ++turn) {
                TakeTurn(turn % players.size(), turn / players.size());
            }
        }
        timer.expires_after(kDrainTime);
        co_await timer.async_wait(use_awaitable);
        io.stop();
    }

    void TakeTurn(size_t index, size_t second) {
        Player& player = players[index];
        if (player.isInRoom && (second + index) % kPingInterval.count() == 0) player.Send(Ping{});
        if (entered < players.size()) return;
        const int serial = static_cast<int>(sentAt.size());
        sentAt.push_back(Clock::now());
        player.Send(Call{kRoomChannelId, "SetTrajectory", {serial, std::string(kAimBytes, 'a')}});
    }

    asio::io_context io{1};
    const asio::ip::tcp::endpoint server;
    const std::chrono::seconds duration;
    std::deque<Player> players;
    size_t entered = 0;
    std::deque<Clock::time_point> sentAt;
    std::deque<double> relayMilliseconds;
};

/// The whole process at its largest. The kernel's socket buffers are not part of it.
double PeakKilobytes(pid_t process) {
    const std::string status = base::ReadFile(fmt::format("/proc/{}/status", process)).value();
    constexpr std::string_view kField = "VmHWM:";
    return std::stod(status.substr(status.find(kField) + kField.size()));
}

void AllowConnections(rlim_t count) {
    constexpr rlim_t kSpare = 256;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = count + kSpare;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        throw std::runtime_error(fmt::format("This needs {} open files; see ulimit -Hn", limit.rlim_cur));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const int players = 2 * (argc > 1 ? std::stoi(argv[1]) : kRooms);
    const std::chrono::seconds duration(argc > 2 ? std::stoi(argv[2]) : kSeconds);
    AllowConnections(players);

    const test::ScratchFolder folder;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
    const test::ChildProcess server(
        {program, "--port=0", "--report-port=0", "--time-port=0", "--database", folder / "bench.sqlite"},
        folder / "server.log");
    const auto port = static_cast<std::uint16_t>(std::stoi(server.AwaitLine(", ports ")));

    Crowd crowd(port, LogIn(port, players), duration);
    crowd.Run();
    crowd.Report(PeakKilobytes(server.Id()));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
