#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/system/system_error.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"
#include "server/rooms/Room.h"
#include "server/sockets/Frames.h"
#include "server_support/ChildProcess.h"
#include "server_support/HttpClient.h"
#include "server_support/RoomMember.h"
#include "server_support/ScratchFolder.h"

// Connections from one address that come into an open room one after another, each with a large card, and go at once,
// on the real tovenmark-server over loopback: what the member who waits there receives of them, beside what one member
// that stays in the room could make it receive.

namespace {

namespace asio = boost::asio;
using namespace protocol::rooms;
using namespace std::chrono_literals;

constexpr auto kChurn = 10s;
constexpr int kChurners = 15;
constexpr size_t kCardBytes = 30'000;

/// What a member hears while the test runs, counted, and pings meanwhile so that it is never silent for long.
class Listener {
public:
    explicit Listener(test::RoomMember& listener)
        : member(listener), reader([this] {
              try {
                  for (;;) {
                      const std::string text = member.Hear();
                      if (text == kPong && isStopping) return;
                      bytes += text.size();
                      const auto tag = text.substr(0, text.find(','));
                      entered += tag == R"(["entered")" ? 1 : 0;
                      cards += tag == R"(["member")" ? 1 : 0;
                      left += tag == R"(["memberLeft")" ? 1 : 0;
                  }
              } catch (const boost::system::system_error&) {
                  isDropped = true;
              }
          }) {}

    /// Pings now and then for `duration`, then until it has heard everything sent before.
    void Listen(std::chrono::steady_clock::duration duration) {
        for (const auto end = std::chrono::steady_clock::now() + duration; std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kPingInterval, duration));
            member.Send(Ping{});
        }
        std::this_thread::sleep_for(1s);
        isStopping = true;
        member.Send(Ping{});
        reader.join();
    }

    std::atomic<size_t> bytes = 0;
    std::atomic<int> entered = 0;
    std::atomic<int> cards = 0;
    std::atomic<int> left = 0;
    std::atomic<bool> isDropped = false;

private:
    inline static const std::string kPong = EncodeForClient(Pong{});

    test::RoomMember& member;
    std::atomic<bool> isStopping = false;
    std::thread reader;
};

/// A fresh connection that logs in with `token`, joins `room`, sets a large card and closes without reading more.
/// False where the server turned the connection away before it could.
bool ComeAndGo(std::uint16_t port, const std::string& token, const std::string& room, const std::string& card) {
    try {
        asio::io_context io;
        boost::beast::websocket::stream<asio::ip::tcp::socket, false> socket(io);
        socket.next_layer().connect({asio::ip::address_v4::loopback(), port});
        socket.handshake("localhost", kPath);
        socket.write(asio::buffer(EncodeForServer(Hello{token})));
        boost::beast::flat_buffer welcome;
        socket.read(welcome);
        std::string frames;
        server::AppendFrame(frames, server::FrameKind::Text, EncodeForServer(Join{.name = room}), true);
        server::AppendFrame(frames, server::FrameKind::Text, card, true);
        asio::write(socket.next_layer(), asio::buffer(frames));
        socket.next_layer().close();
        return true;
    } catch (const boost::system::system_error&) {
        return false;
    }
}

/// A call of about `bytes`.
std::string CallOf(size_t bytes) {
    std::string text = R"(["call",{"objectId":100000,"name":"Shot","arguments":[)";
    while (text.size() + 8 < bytes) text.append("1234567,");
    text.append("1]}]");
    return text;
}

TEST(Churn, AMemberReceivesNoMoreFromAnAddressThatComesAndGoesThanOneMemberStayingCouldSend) {
    test::ScratchFolder folder;
    const test::ChildProcess server = test::StartServerProgram(folder.Path());
    const std::uint16_t port = test::AwaitGamePort(server);
    std::vector<std::string> tokens;
    for (int i = 0; i < kChurners; ++i) {
        test::HttpClient http(port);
        http.LogIn(fmt::format("churner {}", i));
        tokens.push_back(http.loginToken);
    }

    // Connections from one address, fifteen at a time, each in and out at once with a card of 30 KB.
    test::RoomMember host(port, Create{.name = "open table"});
    const std::string card = EncodeForServer(MemberUpdate{.properties = {{"ppd", std::string(kCardBytes, 'c')}}});
    Listener churned(host);
    std::atomic<int> connections = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> churners;
        for (const std::string& token : tokens) {
            churners.emplace_back([&, token] {
                while (std::chrono::steady_clock::now() - start < kChurn) {
                    connections += ComeAndGo(port, token, "open table", card) ? 1 : 0;
                }
            });
        }
        churned.Listen(kChurn);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // One member that stays, sending as much as its allowance lets it, for as long; from other addresses than the
    // churn's, which has had the server turn away all the connections that it may.
    test::RoomMember other(port, Create{.name = "table for two"}, {}, 0, "127.0.4.1");
    test::RoomMember stayer(port, Join{.name = "table for two"}, {}, 0, "127.0.4.2");
    other.HeardUntilPong();
    Listener stayed(other);
    {
        const std::string call = CallOf(65'000);
        const double points = 1 + static_cast<double>(call.size() / 1024);
        std::jthread sender([&] {
            const auto began = std::chrono::steady_clock::now();
            // The burst, a few calls at a time so that the other's queue is not what turns it away, then the rate.
            for (int i = 0; i < server::Room::kAddressBurstPoints / points - 1; ++i) {
                stayer.Say(call);
                if (i % 3 == 2) std::this_thread::sleep_for(5ms);
            }
            const auto pause = std::chrono::duration_cast<std::chrono::nanoseconds>(1s * points / 195.0);
            for (auto at = began + pause; at < began + kChurn; at += pause) {
                std::this_thread::sleep_until(at);
                stayer.Say(call);
            }
        });
        stayed.Listen(kChurn);
    }

    std::printf(
        "coming and going for %.1f s: %d connections; the member received %d entered, %d member and %d left, %zu "
        "bytes\none member staying: %zu bytes\n",
        seconds, connections.load(), churned.entered.load(), churned.cards.load(), churned.left.load(),
        churned.bytes.load(), stayed.bytes.load());
    EXPECT_FALSE(churned.isDropped);
    EXPECT_FALSE(stayed.isDropped);
    // What one member's allowance pays for in that time: a point for each kilobyte at most.
    const double most = (server::Room::kAddressBurstPoints + server::Room::kAddressPointsPerSecond * seconds) * 1024;
    EXPECT_LE(static_cast<double>(churned.bytes), most);
}

}  // namespace
