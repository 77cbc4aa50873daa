// Honest players save on the real server program from one address, by turns alone and while another address opens
// room WebSockets as fast as it can, 16 at once by default, each saying hello with a login token that nobody was
// given; the figures compare the saves a second of the two kinds of stretch. They take turns every two seconds, so
// that both see the same load of the machine.
// `./bench connections handshakes [--seconds N] [--flooders N]`

#include "HandshakeFlood.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <netinet/in.h>

#include "protocol/BackendOperations.h"
#include "protocol/Endpoints.h"
#include "protocol/RoomMessages.h"
#include "server_support/ChildProcess.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kHonestAddress = "127.0.0.1";
constexpr const char* kFloodAddress = "127.0.0.2";
constexpr unsigned kSavers = 16;
constexpr unsigned kFloodThreads = 16;
constexpr size_t kRecordBytes = 4096;
constexpr auto kStretch = 2s;
/// After each turn, before the saves count again, so that neither stretch counts what the other left behind.
constexpr auto kSettle = 1s;
constexpr auto kQuietPoll = 50ms;
constexpr auto kFlooderPatience = 10s;

enum Stretch { Quiet, Flooded, Done };

struct Figures {
    std::atomic<int> stretch = Quiet;
    std::atomic<bool> isCounting = false;
    std::atomic<size_t> saves[2] = {0, 0};
    std::atomic<size_t> savesFailed = 0;
    std::atomic<size_t> opened = 0;
    std::atomic<size_t> refused = 0;
    std::atomic<size_t> failed = 0;
};

std::string Record(unsigned saver, std::int64_t sequence) {
    std::string record = "{";
    for (int i = 0; record.size() < kRecordBytes; ++i) {
        record += fmt::format(R"("field{}":{},)", i, saver + static_cast<unsigned>(sequence));
    }
    record.back() = '}';
    return record;
}

void Save(std::uint16_t port, unsigned saver, Figures& figures) {
    test::HttpClient client(port, kHonestAddress);
    client.LogIn(fmt::format("saver-{}", saver));
    for (std::int64_t sequence = 1;; ++sequence) {
        const int stretch = figures.stretch;
        if (stretch == Done) return;
        const bool isCounted = figures.isCounting;
        const test::HttpReply reply =
            client.Try(protocol::SetPlayerData{"LastLogin", 1, Record(saver, sequence), sequence});
        if (reply.status != 200) {
            ++figures.savesFailed;
        } else if (isCounted && figures.isCounting && stretch == figures.stretch) {
            ++figures.saves[stretch];
        }
    }
}

std::string UnknownToken(std::mt19937_64& random) {
    return fmt::format("{:016x}{:016x}{:016x}{:016x}", random(), random(), random(), random());
}

/// Opens a room socket, says hello with a token of nobody's and waits for the server to end it; and again.
awaitable<void> Flood(tcp::endpoint server, Figures& figures, std::uint64_t seed) {
    const auto executor = co_await asio::this_coro::executor;
    std::mt19937_64 random(seed);
    asio::steady_timer pause(executor);
    while (figures.stretch != Done) {
        if (figures.stretch == Quiet) {
            pause.expires_after(kQuietPoll);
            co_await pause.async_wait(use_awaitable);
            continue;
        }
        beast::websocket::stream<beast::tcp_stream> socket(executor);
        beast::get_lowest_layer(socket).expires_after(kFlooderPatience);
        boost::system::error_code error;
        tcp::socket& raw = beast::get_lowest_layer(socket).socket();
        raw.open(tcp::v4(), error);
        // The port is chosen on connect, which is quick; a bind that chooses it searches all that are taken.
        if (!error) raw.set_option(asio::detail::socket_option::boolean<IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT>(true));
        if (!error) raw.bind({asio::ip::make_address(kFloodAddress), 0}, error);
        if (!error) std::tie(error) = co_await raw.async_connect(server, asio::as_tuple(use_awaitable));
        if (error) {
            ++figures.failed;
            continue;
        }
        beast::websocket::response_type response;
        std::tie(error) = co_await socket.async_handshake(response, "localhost", protocol::rooms::kPath,
                                                          asio::as_tuple(use_awaitable));
        if (error) {
            ++(response.result_int() == 429 ? figures.refused : figures.failed);
            continue;
        }
        ++figures.opened;
        beast::get_lowest_layer(socket).expires_never();
        socket.set_option(beast::websocket::stream_base::timeout{kFlooderPatience, kFlooderPatience, false});
        const std::string hello = protocol::rooms::EncodeForServer(protocol::rooms::Hello{UnknownToken(random)});
        std::tie(error, std::ignore) = co_await socket.async_write(asio::buffer(hello), asio::as_tuple(use_awaitable));
        beast::flat_buffer heard;
        // The server closes it once the database, or what it remembers, has said that the token is nobody's.
        while (!error) std::tie(error, std::ignore) = co_await socket.async_read(heard, asio::as_tuple(use_awaitable));
    }
}

}  // namespace

int RunHandshakeFlood(int seconds, unsigned flooders) {
    // The temporary folder may be in memory, where nothing is durable.
    const test::ScratchFolder folder(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
    const test::ChildProcess server(
        {program, "--port=0", "--report-port=0", "--time-port=0", "--database", folder / "bench.sqlite"},
        folder / "server.log");
    protocol::Ports ports;
    std::istringstream(server.AwaitLine(", ports ")) >> ports.game >> ports.reports >> ports.time;

    Figures figures;
    std::vector<std::jthread> savers;
    for (unsigned saver = 0; saver < kSavers; ++saver) {
        savers.emplace_back([&, saver] { Save(ports.game, saver, figures); });
    }
    // On as many threads as the flood has at once up to 16, each with its share of it.
    std::vector<std::jthread> flooding;
    const unsigned threads = std::min(flooders, kFloodThreads);
    for (unsigned thread = 0; thread < threads; ++thread) {
        flooding.emplace_back([&, thread] {
            asio::io_context io(1);
            for (unsigned flooder = thread; flooder < flooders; flooder += threads) {
                co_spawn(io, Flood({asio::ip::make_address("127.0.0.1"), ports.game}, figures, flooder + 1),
                         asio::detached);
            }
            io.run();
        });
    }
    // The time that each kind of stretch counted, and the whole time of the flood.
    Clock::duration counted[2]{};
    Clock::duration floodTime{};
    while (counted[Flooded] < std::chrono::seconds(seconds)) {
        for (const Stretch stretch : {Quiet, Flooded}) {
            figures.stretch = stretch;
            const Clock::time_point from = Clock::now();
            std::this_thread::sleep_for(kSettle);
            const Clock::time_point countedFrom = Clock::now();
            figures.isCounting = true;
            std::this_thread::sleep_for(kStretch);
            figures.isCounting = false;
            counted[stretch] += Clock::now() - countedFrom;
            if (stretch == Flooded) floodTime += Clock::now() - from;
        }
    }
    const double floodSeconds = std::chrono::duration<double>(floodTime).count();
    const size_t quiet = figures.saves[Quiet];
    const size_t flooded = figures.saves[Flooded];
    figures.stretch = Done;
    flooding.clear();
    savers.clear();

    const double quietPerSecond = static_cast<double>(quiet) / std::chrono::duration<double>(counted[Quiet]).count();
    const double floodedPerSecond =
        static_cast<double>(flooded) / std::chrono::duration<double>(counted[Flooded]).count();
    fmt::print("quiet_saves_per_s {:.0f}\n", quietPerSecond);
    fmt::print("flooded_saves_per_s {:.0f}\n", floodedPerSecond);
    fmt::print("flooded_saves_percent {:.0f}\n", quietPerSecond > 0 ? 100 * floodedPerSecond / quietPerSecond : 0);
    fmt::print("saves_failed {}\n", figures.savesFailed.load());
    fmt::print("flood_handshakes_per_s {:.0f}\n", static_cast<double>(figures.opened + figures.refused) / floodSeconds);
    fmt::print("flood_sockets_opened {}\n", figures.opened.load());
    fmt::print("flood_refused_429 {}\n", figures.refused.load());
    fmt::print("flood_failed_otherwise {}\n", figures.failed.load());
    return EXIT_SUCCESS;
}
