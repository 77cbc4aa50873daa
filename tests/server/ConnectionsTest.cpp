#include <chrono>
#include <set>
#include <sstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "protocol/Endpoints.h"
#include "protocol/RoomMessages.h"
#include "protocol/SocketIo.h"
#include "server/ServerOptions.h"
#include "server/http/OpenConnections.h"
#include "server_support/ChildProcess.h"
#include "server_support/RawConnection.h"
#include "server_support/ScratchFolder.h"

// What one address, or a crowd, may hold of the real tovenmark-server's connections.

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using test::ChildProcess;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kGetTime = "GET /getTime HTTP/1.1\r\nHost: localhost\r\n\r\n";

using Raw = test::RawConnection;

std::string GetTime(std::uint16_t port, const char* from = "127.0.0.1") {
    return Raw(port, from).Ask(kGetTime, 10s);
}

/// Retries while the server may still be hearing of connections that have just gone.
bool IsServedWithin(std::uint16_t port, std::chrono::seconds wait) {
    for (const auto deadline = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(20ms)) {
        if (GetTime(port).starts_with("HTTP/1.1 200")) return true;
    }
    return false;
}

class WebSocketClient {
public:
    WebSocketClient(std::uint16_t port, std::string_view path) {
        stream.next_layer().connect({asio::ip::address_v4::loopback(), port});
        stream.handshake("localhost", path);
    }

private:
    asio::io_context io;
    boost::beast::websocket::stream<asio::ip::tcp::socket> stream{io};
};

class Connections : public testing::Test {
protected:
    /// With `openFiles`, under that open-file limit.
    ChildProcess Start(int openFiles = 0) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
        std::vector<std::string> command{program, "--port=0", "--report-port=0", "--time-port=0", "--database", sqlite};
        if (openFiles > 0) {
            // The program raises its soft limit to the hard one, so both come down.
            command.insert(command.begin(),
                           {"/bin/sh", "-c", fmt::format("ulimit -n {} && exec \"$0\" \"$@\"", openFiles)});
        }
        return {command, folder / "server.log"};
    }

    static protocol::Ports PortsOf(const ChildProcess& server) {
        protocol::Ports ports;
        std::istringstream(server.AwaitLine(", ports ")) >> ports.game >> ports.reports >> ports.time;
        return ports;
    }

    test::ScratchFolder folder;
    const std::string sqlite = folder / "server.sqlite";
};

TEST(OpenConnections, CountsAnAddressAsTheLimitersDoOnEachPortAndLetsGoWithTheSlot) {
    const auto address = [](const char* text) { return asio::ip::make_address(text); };
    server::OpenConnections connections(2, 5);
    auto first = connections.TryOpen(4000, address("203.0.113.7"));
    auto second = connections.TryOpen(4000, address("::ffff:203.0.113.7"));
    EXPECT_TRUE(first && second);
    server::OpenConnections::Refusal refusal{};
    EXPECT_FALSE(connections.TryOpen(4000, address("203.0.113.7"), &refusal));
    EXPECT_EQ(refusal, server::OpenConnections::Refusal::Address);
    EXPECT_TRUE(connections.TryOpen(5000, address("203.0.113.7"))) << "another port counts apart";

    auto inNetwork = connections.TryOpen(4000, address("2001:db8:1:2::1"));
    auto sameNetwork = connections.TryOpen(4000, address("2001:db8:1:2:ffff::9"));
    EXPECT_TRUE(inNetwork && sameNetwork);
    EXPECT_FALSE(connections.TryOpen(4000, address("2001:db8:1:2::3"))) << "an IPv6 address counts by its /64";
    auto otherNetwork = connections.TryOpen(4000, address("2001:db8:1:3::1"));
    EXPECT_TRUE(otherNetwork);
    EXPECT_EQ(connections.Count(), 5u);

    EXPECT_FALSE(connections.TryOpen(4000, address("198.51.100.1"), &refusal));
    EXPECT_EQ(refusal, server::OpenConnections::Refusal::Server);
    first.reset();
    auto moved = std::move(*second);
    second.reset();
    EXPECT_EQ(connections.Count(), 4u);
    EXPECT_TRUE(connections.TryOpen(4000, address("203.0.113.7")));
}

TEST_F(Connections, OneAddressHoldsNoMoreThanItsCapOnAPortWhileOthersAreServed) {
    const size_t cap = server::ServerOptions{}.connectionsPerAddress;
    ChildProcess server = Start();
    const protocol::Ports ports = PortsOf(server);
    {
        // Idle ones, and WebSockets of both services, which count for as long as they are open.
        std::vector<Raw> idle;
        for (size_t i = 0; i < cap / 3; ++i) idle.emplace_back(ports.game);
        std::vector<std::unique_ptr<WebSocketClient>> sockets;
        for (size_t i = 0; i < cap / 3; ++i) {
            sockets.push_back(std::make_unique<WebSocketClient>(ports.game, protocol::rooms::kPath));
            sockets.push_back(std::make_unique<WebSocketClient>(ports.game, protocol::socketio::kPath));
        }
        const Raw over(ports.game);
        EXPECT_TRUE(over.IsClosedWithin(5s));
        EXPECT_THAT(Raw(ports.game).Ask(kGetTime, 10s), Not(HasSubstr("200")));

        EXPECT_THAT(GetTime(ports.game, "127.0.0.2"), StartsWith("HTTP/1.1 200"));
        EXPECT_THAT(GetTime(ports.time), StartsWith("HTTP/1.1 200")) << "each port has a cap of its own";
        EXPECT_THAT(GetTime(ports.reports), StartsWith("HTTP/1.1 200"));
        for (const Raw& each : idle) EXPECT_FALSE(each.IsClosedWithin(0ms));
    }

    // Once they have gone, the address has all of its share again.
    ASSERT_TRUE(IsServedWithin(ports.game, 5s));
    std::vector<Raw> kept;
    for (size_t i = 0; i < cap; ++i) {
        EXPECT_THAT(kept.emplace_back(ports.game).Ask(kGetTime, 10s), StartsWith("HTTP/1.1 200")) << i;
    }
    EXPECT_TRUE(Raw(ports.game).IsClosedWithin(5s));
    EXPECT_THAT(server.Output(), HasSubstr("Closed a connection from 127.0.0.1 on port " + std::to_string(ports.game)));
}

TEST_F(Connections, AWebSocketWhoseCloseHasBeenAnsweredCountsUntilItsConnectionCloses) {
    const size_t cap = server::ServerOptions{}.connectionsPerAddress;
    ChildProcess server = Start();
    const protocol::Ports ports = PortsOf(server);
    constexpr std::string_view kUpgrade =
        "GET /rooms HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // A masked close frame with code 1000, the client then keeping its end of the connection open.
    const std::string close{"\x88\x82\x00\x00\x00\x00\x03\xe8", 8};
    std::vector<Raw> closing;
    for (size_t i = 0; i < cap; ++i) ASSERT_TRUE(closing.emplace_back(ports.game).Send(kUpgrade));
    std::this_thread::sleep_for(1s);
    for (const Raw& each : closing) ASSERT_THAT(each.Answer(10ms), StartsWith("HTTP/1.1 101"));
    // The server ends each 2 s after answering its close; until then it still holds the connection.
    for (const Raw& each : closing) ASSERT_TRUE(each.Send(close));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(Raw(ports.game).IsClosedWithin(1s)) << "the address still holds its cap of open connections";
}

TEST_F(Connections, ACrowdLeavesTheServerAMarginOfItsOpenFiles) {
    constexpr int kOpenFiles = 256;
    constexpr int kCrowd = 300;
    ChildProcess server = Start(kOpenFiles);
    const protocol::Ports ports = PortsOf(server);
    Raw early(ports.game, "127.0.0.2");

    std::vector<Raw> crowd;
    for (int i = 0; i < kCrowd; ++i) crowd.emplace_back(ports.game, i % 2 == 0 ? "127.0.0.3" : "127.0.0.4");
    // Those that came last are closed, in the order that they came.
    int closed = 0;
    if (crowd.back().IsClosedWithin(5s)) {
        for (auto each = crowd.rbegin(); each != crowd.rend() && each->IsClosedWithin(0ms); ++each) ++closed;
    }
    const int held = kCrowd - closed;
    EXPECT_GT(closed, 0);
    EXPECT_LE(held, kOpenFiles - 64);
    EXPECT_GT(held, kOpenFiles / 3);

    // The server still has files for its database and for the one who came before.
    EXPECT_THAT(early.Ask(kGetTime, 10s), StartsWith("HTTP/1.1 200"));
    crowd.clear();
    EXPECT_TRUE(IsServedWithin(ports.game, 5s));
    EXPECT_THAT(server.Output(), HasSubstr("what its open-file limit allows"));
    EXPECT_THAT(server.Output(), Not(HasSubstr("Cannot accept")));
}

TEST_F(Connections, AnAcceptThatFailsPausesAndLogsOnceThenServesAgain) {
    ChildProcess server = Start();
    // No connection has come yet, so none can close and free a descriptor meanwhile.
    const protocol::Ports ports = PortsOf(server);

    // As if something else had taken its last descriptors: every accept fails until the limit rises again.
    rlimit before{};
    ASSERT_EQ(prlimit(server.Id(), RLIMIT_NOFILE, nullptr, &before), 0);
    std::set<rlim_t> open;
    for (const auto& each : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", server.Id()))) {
        open.insert(std::stoul(each.path().filename().string()));
    }
    rlim_t lowestFree = 0;
    while (open.contains(lowestFree)) ++lowestFree;
    const rlimit full{.rlim_cur = lowestFree, .rlim_max = before.rlim_max};
    ASSERT_EQ(prlimit(server.Id(), RLIMIT_NOFILE, &full, nullptr), 0);
    const Raw waiting(ports.game);
    EXPECT_EQ(waiting.Ask(kGetTime, 2s), "");
    ASSERT_EQ(prlimit(server.Id(), RLIMIT_NOFILE, &before, nullptr), 0);
    EXPECT_THAT(waiting.Answer(10s), StartsWith("HTTP/1.1 200"));

    const std::string log = server.Output();
    const std::string failure = "Cannot accept connections on port " + std::to_string(ports.game);
    EXPECT_EQ(log.find(failure), log.rfind(failure)) << log;
    const std::string again = "Accepting connections on port " + std::to_string(ports.game) + " again, after ";
    ASSERT_THAT(log, HasSubstr(again));
    // A pause between tries: a loop that spun for those two seconds would have failed many thousand times.
    const int failures = std::stoi(log.substr(log.find(again) + again.size()));
    EXPECT_GE(failures, 2);
    EXPECT_LE(failures, 100);
}

}  // namespace
