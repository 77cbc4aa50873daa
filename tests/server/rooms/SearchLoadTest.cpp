#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"
#include "server_support/ChildProcess.h"
#include "server_support/HttpClient.h"
#include "server_support/RoomMember.h"
#include "server_support/ScratchFolder.h"

// These start the real tovenmark-server and search its lobby over loopback, from many addresses, as hostile clients
// may.

namespace {

namespace asio = boost::asio;
using namespace protocol::rooms;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Fewer than the server lets one address hold.
constexpr size_t kConnectionsPerAddress = 250;

asio::ip::address_v4 Loopback(std::uint32_t offset) {
    return asio::ip::address_v4(asio::ip::address_v4::loopback().to_uint() + offset);
}

/// `C0 = 0 OR C0 = 1 OR ...`, as long as a filter may be.
std::string LargestFilter() {
    std::string filter = "C0 = 0";
    for (int value = 1;; ++value) {
        const std::string term = fmt::format(" OR C0 = {}", value);
        if (filter.size() + term.size() > 512) return filter;
        filter += term;
    }
}

/// A blocking client of the rooms that comes from an address of its own and has logged in.
class Client {
public:
    Client(std::uint16_t port, asio::ip::address_v4 from, const std::string& token) {
        auto& socket = stream.next_layer();
        socket.open(asio::ip::tcp::v4());
        socket.bind({from, 0});
        socket.connect({asio::ip::address_v4::loopback(), port});
        stream.handshake("localhost", kPath);
        Send(Hello{token});
        Hear();
    }

    void Send(const ClientMessage& message) {
        boost::system::error_code droppedAlready;
        stream.write(asio::buffer(EncodeForServer(message)), droppedAlready);
    }

    /// Throws once the server has dropped this client.
    std::string Hear() {
        boost::beast::flat_buffer input;
        stream.read(input);
        return boost::beast::buffers_to_string(input.data());
    }

    enum class Outcome { Searched, OverAllowance, Dropped };

    /// A search that no room passes.
    Outcome Search(const JoinRandom& search) {
        Send(search);
        try {
            const std::string answer = Hear();
            if (answer == EncodeForClient(Refused{RefusalCode::NoMatch})) return Outcome::Searched;
            if (answer == EncodeForClient(Refused{RefusalCode::NotAllowed})) return Outcome::OverAllowance;
            throw std::runtime_error("Unexpected answer " + answer);
        } catch (const boost::system::system_error&) {
            return Outcome::Dropped;
        }
    }

private:
    asio::io_context io;
    boost::beast::websocket::stream<asio::ip::tcp::socket, false> stream{io};
};

std::string LogIn(std::uint16_t port, const std::string& device) {
    test::HttpClient http(port);
    http.LogIn(device);
    return http.loginToken;
}

class Searches : public testing::Test {
protected:
    test::ScratchFolder folder;
    const test::ChildProcess server = test::StartServerProgram(folder.Path());
    const std::uint16_t port = test::AwaitGamePort(server);
    const JoinRandom search{.lobby = "myLobby", .limit = 2, .filter = LargestFilter()};
};

TEST_F(Searches, NeverKeepMembersOfOtherRoomsWaiting) {
    // A lobby of rooms that each show the filter something else, and none of which it accepts.
    constexpr size_t kHeldRooms = 1500;
    constexpr size_t kSearchers = 64;
    const std::string token = LogIn(port, "holder");
    std::deque<Client> holders;
    for (size_t room = 0; room < kHeldRooms; ++room) {
        Client& holder = holders.emplace_back(port, Loopback(1 + room / kConnectionsPerAddress), token);
        holder.Send(Create{.lobby = "myLobby", .limit = 2, .properties = {{"C0", 100}, {"C1", int(room)}}});
        ASSERT_TRUE(holder.Hear().starts_with(R"(["joined")"));
    }
    test::RoomMember host(port, Create{.name = "elsewhere"});
    test::RoomMember guest(port, Join{.name = "elsewhere"});
    host.HeardUntilPong();

    std::atomic<bool> isSearching = true;
    std::atomic<size_t> searches = 0;
    std::vector<std::jthread> searchers;
    for (size_t index = 0; index < kSearchers; ++index) {
        searchers.emplace_back([&, index] {
            const std::string token = LogIn(port, fmt::format("searcher {}", index));
            while (isSearching) {
                Client searcher(port, Loopback(100 + static_cast<std::uint32_t>(index)), token);
                for (auto outcome = searcher.Search(search); isSearching && outcome != Client::Outcome::Dropped;
                     outcome = searcher.Search(search)) {
                    if (outcome == Client::Outcome::Searched) ++searches;
                }
            }
        });
    }
    while (searches < kSearchers) std::this_thread::sleep_for(1ms);

    // The relay of a call, and a new room's creation, in a room that has nothing to do with the lobby.
    std::vector<Clock::duration> relays;
    std::vector<Clock::duration> creations;
    for (const Clock::time_point end = Clock::now() + 4s; Clock::now() < end;) {
        const Clock::time_point sent = Clock::now();
        host.Send(Call{kRoomChannelId, "Vote", {1}});
        guest.Await<Call>();
        relays.push_back(Clock::now() - sent);
        if (relays.size() % 10 == 0) {
            const Clock::time_point asked = Clock::now();
            test::RoomMember newcomer(port, Create{});
            creations.push_back(Clock::now() - asked);
        }
        std::this_thread::sleep_for(10ms);
    }
    isSearching = false;
    for (Client& holder : holders) holder.Send(Ping{});
    searchers.clear();

    ASSERT_GT(searches, 10 * kSearchers) << "the searchers were busy";
    std::ranges::sort(relays);
    // The median and the worst are far apart on a busy machine; the lobby's lock once held both near a second.
    EXPECT_LT(relays[relays.size() / 2], 20ms);
    EXPECT_LT(relays.back(), 500ms);
    EXPECT_LT(std::ranges::max(creations), 1s) << "including a login";
}

TEST_F(Searches, AreHeldToAnAllowanceForEachAddressAcrossConnections) {
    const std::string token = LogIn(port, "searcher");
    size_t answered = 0;
    size_t connections = 0;
    const Clock::time_point start = Clock::now();
    // Each connection searches until it is dropped or told that the address has had its fill, and then the next.
    for (; connections < 100 && answered < 1000; ++connections) {
        Client searcher(port, Loopback(7), token);
        while (searcher.Search(search) == Client::Outcome::Searched) ++answered;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // A connection may search 20 times and then twice a second; an address 60 times and then 5 times a second.
    EXPECT_LE(static_cast<double>(answered), 60 + 5 * seconds) << connections << " connections";
    EXPECT_GE(answered, 40u) << "most of an address's burst, less a search for each connection dropped";

    Client another(port, Loopback(8), token);
    EXPECT_EQ(another.Search(search), Client::Outcome::Searched) << "each address has its own allowance";
    for (int i = 1; i < 20; ++i) another.Search(search);
    EXPECT_EQ(another.Search(search), Client::Outcome::Dropped) << "and each connection its own";
}

}  // namespace
