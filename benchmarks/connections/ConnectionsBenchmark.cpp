// One address holds as many slow connections as the real server program lets it, on every port, sending its headers
// a byte a second; meanwhile honest players on another address ask the server what they usually ask, and the
// benchmark times their answers. `./bench connections [--seconds N] [--slow N] [--per-address N] [--open-files N]`
//
// `./bench connections handshakes [--seconds N] [--flooders N]` floods the room sockets instead: see
// HandshakeFlood.cpp.

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>
#include <boost/asio.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>

#include "HandshakeFlood.h"
#include "base/Files.h"
#include "base/Json.h"
#include "protocol/Endpoints.h"
#include "server/ServerOptions.h"
#include "server_support/ChildProcess.h"
#include "server_support/RawConnection.h"
#include "server_support/ScratchFolder.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using namespace asio::experimental::awaitable_operators;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kSlowAddress = "127.0.0.2";
constexpr const char* kHonestAddress = "127.0.0.1";
/// More than the cap, so that the figures show what becomes of the rest.
constexpr size_t kSlowBeyondTheCap = 100;
/// Enough slow connections to fill a server that has no cap for one address.
constexpr size_t kSlowWithoutACap = 6000;
constexpr unsigned kHonestPlayers = 4;
constexpr auto kHonestPause = 100ms;
/// As long as a player would wait.
constexpr auto kHonestPatience = 5s;
/// A connection that the server closes this soon after it opened was turned away, not timed out.
constexpr auto kAtOnce = 500ms;
constexpr auto kRetryAfterRefusal = 100ms;
constexpr auto kSettle = 3s;
constexpr std::string_view kSlowRequest =
    "GET /getTime HTTP/1.1\r\nHost: localhost\r\nX-Padding: "
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

using BindAddressNoPort = asio::detail::socket_option::boolean<IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT>;

struct SlowFigures {
    std::atomic<size_t> open = 0;
    std::atomic<size_t> mostOpen = 0;
    std::atomic<size_t> closedAtOnce = 0;
    std::atomic<size_t> timedOut = 0;
};

/// Keeps one connection open for as long as the server allows, a header byte a second, and opens another when the
/// server closes it.
awaitable<void> HoldSlowly(tcp::endpoint server, Clock::time_point end, SlowFigures& figures) {
    const auto executor = co_await asio::this_coro::executor;
    asio::steady_timer tick(executor);
    while (Clock::now() < end) {
        tcp::socket socket(executor);
        boost::system::error_code error;
        socket.open(tcp::v4(), error);
        // The port is then chosen on connect, which is quick; a bind that chooses it searches all that are taken.
        if (!error) socket.set_option(BindAddressNoPort(true), error);
        if (!error) socket.bind({asio::ip::make_address(kSlowAddress), 0}, error);
        if (!error) std::tie(error) = co_await socket.async_connect(server, asio::as_tuple(use_awaitable));
        if (error) {
            tick.expires_after(kRetryAfterRefusal);
            co_await tick.async_wait(use_awaitable);
            continue;
        }
        const Clock::time_point openedAt = Clock::now();
        // A server that has not accepted it yet may not take even a byte: that must not hold up the others.
        socket.non_blocking(true, error);
        bool isClosed = false;
        bool isHeld = false;
        for (size_t sent = 0; !isClosed && Clock::now() < end; ++sent) {
            boost::system::error_code failed;
            socket.write_some(asio::buffer(kSlowRequest.substr(sent % kSlowRequest.size(), 1)), failed);
            if (failed == asio::error::would_block) failed = {};
            tick.expires_after(1s);
            // Anything that the server sends is its goodbye.
            const auto woke =
                co_await (socket.async_wait(tcp::socket::wait_read, use_awaitable) || tick.async_wait(use_awaitable));
            isClosed = failed || woke.index() == 0;
            // Held, once it has lasted a second.
            if (!isClosed && !std::exchange(isHeld, true)) {
                const size_t open = ++figures.open;
                for (size_t most = figures.mostOpen;
                     open > most && !figures.mostOpen.compare_exchange_weak(most, open);) {
                }
            }
        }
        if (isHeld) --figures.open;
        if (!isClosed) break;
        if (Clock::now() - openedAt < kAtOnce) {
            ++figures.closedAtOnce;
            tick.expires_after(kRetryAfterRefusal);
            co_await tick.async_wait(use_awaitable);
        } else {
            ++figures.timedOut;
        }
    }
}

struct HonestFigures {
    std::mutex lock;
    std::vector<double> milliseconds;
    /// Those of the logins, which wait for the database, and those of the clock, which does not.
    std::vector<double> login;
    std::vector<double> clock;
    size_t failed = 0;
};

/// Asks in turn what a player asks of each port, one request a connection, and times each from the connect to the
/// last byte of its answer.
void AskHonestly(const protocol::Ports& ports, unsigned player, Clock::time_point end, HonestFigures& figures) {
    const std::string token =
        base::JsonDocument(base::ReadAsset("data/backend.json")).Root().Find("liveGameToken")->String();
    const std::string login = fmt::format(R"({{"deviceId":"honest-{}","platform":"ANDROID","secret":"s"}})", player);
    const std::string requests[] = {
        fmt::format("POST /api/login/device HTTP/1.1\r\nHost: localhost\r\n{}: {}\r\nContent-Length: {}\r\n\r\n{}",
                    protocol::kGameTokenHeader, token, login.size(), login),
        "GET /getTime HTTP/1.1\r\nHost: localhost\r\n\r\n",
    };
    const std::uint16_t portOf[] = {ports.game, ports.game, ports.reports, ports.time};
    for (size_t turn = player; Clock::now() < end; ++turn) {
        const Clock::time_point start = Clock::now();
        bool isAnswered = false;
        try {
            const test::RawConnection connection(portOf[turn % 4], kHonestAddress);
            isAnswered = connection.Ask(requests[turn % 4 == 0 ? 0 : 1], kHonestPatience).starts_with("HTTP/1.1 200");
        } catch (const std::runtime_error&) {
        }
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        {
            const std::scoped_lock guard(figures.lock);
            figures.milliseconds.push_back(milliseconds);
            (turn % 4 == 0 ? figures.login : figures.clock).push_back(milliseconds);
            if (!isAnswered) ++figures.failed;
        }
        std::this_thread::sleep_for(kHonestPause);
    }
}

size_t FilesOpen(pid_t process) {
    std::error_code error;
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", process), error);
    return error ? 0 : static_cast<size_t>(std::distance(files, {}));
}

double Percentile(std::vector<double> values, size_t percent) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

size_t Count(const std::string& text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

int main(int argc, char** argv) try {
    int seconds = 40;
    size_t perAddress = server::ServerOptions{}.connectionsPerAddress;
    size_t slow = 0;
    rlim_t openFiles = 0;
    CLI::App options("Honest players beside one address that holds all the slow connections it may");
    options.add_option("--seconds", seconds, "How long the honest players ask")->check(CLI::Range(5, 600));
    const auto* cap = options.add_option("--per-address", perAddress, "The server's cap for one address; 0 for none");
    const auto* slowOption = options.add_option(
        "--slow", slow, "Slow connections to try to hold on each port; by default 100 past the cap, 0 for none");
    options.add_option("--open-files", openFiles, "The server's open-file limit, if lower than this process's");
    int floodSeconds = 10;
    CLI::App* handshakes = options.add_subcommand("handshakes", "Honest saves beside a flood of room sockets");
    handshakes->add_option("--seconds", floodSeconds, "How long the saves count, quiet and flooded each")
        ->check(CLI::Range(2, 600));
    unsigned flooders = 16;
    handshakes->add_option("--flooders", flooders, "How many sockets the flood opens at once")
        ->check(CLI::Range(1, 2000));
    CLI11_PARSE(options, argc, argv);
    if (handshakes->parsed()) return RunHandshakeFlood(floodSeconds, flooders);
    if (slowOption->count() == 0) slow = perAddress > 0 ? perAddress + kSlowBeyondTheCap : kSlowWithoutACap;

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (3 * slow + 256 > limit.rlim_cur) {
        throw std::runtime_error(
            fmt::format("{} slow connections need more than this process's {} open files", 3 * slow, limit.rlim_cur));
    }

    const test::ScratchFolder folder;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
    std::vector<std::string> command{program,         "--port=0",   "--report-port=0",
                                     "--time-port=0", "--database", folder / "bench.sqlite"};
    if (cap->count() > 0) command.push_back(fmt::format("--connections-per-address={}", perAddress));
    if (openFiles > 0) {
        command.insert(command.begin(),
                       {"/bin/sh", "-c", fmt::format("ulimit -n {} && exec \"$0\" \"$@\"", openFiles)});
    }
    const test::ChildProcess server(command, folder / "server.log");
    protocol::Ports ports;
    std::istringstream(server.AwaitLine(", ports ")) >> ports.game >> ports.reports >> ports.time;

    const Clock::time_point honestFrom = Clock::now() + kSettle;
    const Clock::time_point end = honestFrom + std::chrono::seconds(seconds);
    SlowFigures slowFigures;
    asio::io_context io(1);
    for (const std::uint16_t port : {ports.game, ports.reports, ports.time}) {
        for (size_t i = 0; i < slow; ++i) {
            co_spawn(io, HoldSlowly({asio::ip::make_address("127.0.0.1"), port}, end, slowFigures),
                     [](std::exception_ptr failure) {
                         if (failure) std::rethrow_exception(failure);
                     });
        }
    }
    std::jthread slowly([&io] { io.run(); });

    std::this_thread::sleep_until(honestFrom);
    const size_t slowAtStart = slowFigures.open;
    HonestFigures honest;
    std::vector<std::jthread> players;
    for (unsigned player = 0; player < kHonestPlayers; ++player) {
        players.emplace_back([&, player] { AskHonestly(ports, player, end, honest); });
    }
    size_t mostFiles = 0;
    while (Clock::now() < end) {
        mostFiles = std::max(mostFiles, FilesOpen(server.Id()));
        std::this_thread::sleep_for(250ms);
    }
    players.clear();
    slowly.join();
    const std::string log = server.Output();

    fmt::print("per_address_cap {}\n", perAddress > 0 ? std::to_string(perAddress) : "none");
    fmt::print("slow_tried {}\n", 3 * slow);
    fmt::print("slow_held_max {}\n", slowFigures.mostOpen.load());
    fmt::print("slow_held_when_honest_began {}\n", slowAtStart);
    fmt::print("slow_closed_at_once {}\n", slowFigures.closedAtOnce.load());
    fmt::print("slow_timed_out {}\n", slowFigures.timedOut.load());
    fmt::print("honest_requests {}\n", honest.milliseconds.size());
    fmt::print("honest_failed {}\n", honest.failed);
    fmt::print("honest_ms_p50 {:.2f}\n", Percentile(honest.milliseconds, 50));
    fmt::print("honest_ms_p99 {:.2f}\n", Percentile(honest.milliseconds, 99));
    fmt::print("honest_ms_max {:.2f}\n", Percentile(honest.milliseconds, 100));
    fmt::print("honest_login_ms_max {:.2f}\n", Percentile(honest.login, 100));
    fmt::print("honest_clock_ms_max {:.2f}\n", Percentile(honest.clock, 100));
    fmt::print("server_files_max {}\n", mostFiles);
    fmt::print("server_accept_failures_logged {}\n", Count(log, "Cannot accept"));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
