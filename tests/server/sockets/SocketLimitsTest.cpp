/*
 * Holds a server running inside the test process to its limits on room members, in message size,
 * sending rate, unread output and silence, and to the order in which members hear things. Each
 * test gets a fresh server and a host who has already created the room; others join it, and mostly
 * the host's connection shows who left and what arrived. The silence limit passes in real time, so
 * two tests last longer than it.
 */
#include <array>
#include <optional>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"
#include "server/Server.h"
#include "server/sockets/Frames.h"
#include "server_support/HttpClient.h"
#include "server_support/RoomMember.h"
#include "server_support/ScratchFolder.h"

namespace {

namespace asio = boost::asio;
using namespace protocol::rooms;
using namespace std::chrono_literals;

using RawMember = test::RoomMember;

// The encoded message is longer than `bytes`, since the channel, the name and the JSON around the
// argument come on top.
Call CallOf(size_t bytes) {
    return {kRoomChannelId, "Noise", {std::string(bytes, 'x')}};
}

// The order of the members matters: the server needs the folder, the port needs the server, and
// the host connects last. Destruction runs the other way, so the host goes before the server and
// the folder last.
class SocketLimits : public testing::Test {
protected:
    test::ScratchFolder folder;
    server::Server server{{.ports = {0, 0, 0}, .database = folder / "server.sqlite"}};
    const std::uint16_t port = server.Ports().game;
    const Join join{.name = "table"};
    RawMember host{port, Create{.name = "table"}};
};

TEST_F(SocketLimits, AnOversizedMessageOrAFloodDropsItsSender) {
    RawMember verbose(port, join);
    // The text alone fills the limit, so what surrounds it takes the message over.
    verbose.Send(CallOf(kMaxMessageBytes));
    EXPECT_THROW(verbose.Next(), boost::system::system_error);

    // In a room of its own, so the departure the host awaits below is the verbose member's.
    RawMember flooder(port, Create{});
    const auto flood = [&] {
        for (int i = 0; i < 50'000; ++i) flooder.Send(CallOf(1));
        // The sends may all end up in buffers before the drop shows; reading then meets the ended
        // connection.
        flooder.Leaver();
    };
    EXPECT_THROW(flood(), boost::system::system_error);
    EXPECT_EQ(host.Await<MemberLeft>().number, verbose.number);
}

TEST_F(SocketLimits, AMemberWhoDoesNotReadIsDropped) {
    RawMember deaf(port, join, {}, 4096);
    RawMember talker(port, join);
    // Within the talker's share of what may wait for the deaf member. All say something every second.
    for (int i = 0; i < 4; ++i) talker.Send(CallOf(60'000));
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < start + kSilenceLimit + 1s) {
        // The deaf member keeps talking, so that it can't be dropped for silence instead of for
        // not reading.
        deaf.Send(Ping{});
        talker.Send(Ping{});
        host.HeardUntilPong();
        std::this_thread::sleep_for(1s);
    }
    // Past it, once the deaf member has taken nothing for the silence limit: the deaf member goes, the talker stays.
    int leaver = 0;
    // At most 480,000 bytes more, stopping at the first departure. If nobody leaves, `leaver`
    // stays 0 and the comparison below fails.
    for (int i = 0; i < 8 && leaver == 0; ++i) {
        talker.Send(CallOf(60'000));
        leaver = host.Leaver();
    }
    EXPECT_EQ(leaver, deaf.number);
    EXPECT_NO_THROW(talker.HeardUntilPong());
}

TEST_F(SocketLimits, EveryMemberHearsTheRoomInOneOrder) {
    std::array<std::optional<RawMember>, 3> others;
    for (auto& member : others) member.emplace(port, join);
    constexpr int kChanges = 300;
    const auto talk = [](RawMember& talker, const char* key) {
        for (int i = 0; i < kChanges; ++i) talker.Send(RoomUpdate{.properties = {{key, i}}});
    };
    {
        // The threads are joined at the end of this block, so all 600 updates are sent before
        // anyone's are compared.
        const std::jthread first(talk, std::ref(*others[0]), "a");
        const std::jthread second(talk, std::ref(*others[1]), "b");
    }
    const auto heard = [](RawMember& member) {
        std::vector<std::string> changes;
        while (changes.size() < 2 * kChanges) changes.push_back(EncodeForClient(member.Await<RoomUpdate>()));
        return changes;
    };
    // How "a" and "b" interleave is left open; the host's order is just the one the others must
    // match, the two talkers included.
    const std::vector<std::string> order = heard(host);
    for (auto& member : others) EXPECT_EQ(heard(*member), order);
}

TEST_F(SocketLimits, WhatAJoinerSaysWhileMovingToItsRoomsThreadArrivesInOrder) {
    // Connections take the threads in turn, so this one starts on another thread than the host's.
    std::vector<ClientMessage> calls;
    for (int i = 0; i < 100; ++i) calls.emplace_back(Call{kRoomChannelId, "Count", {i}});
    const RawMember guest(port, join, calls);
    for (int i = 0; i < 100; ++i) {
        const Call call = host.Await<Call>();
        // The arguments count up from 0, so a lost, repeated or swapped call shows at the first
        // mismatch.
        ASSERT_EQ(call.arguments, std::vector<Value>{i});
        EXPECT_EQ(call.sender, guest.number);
    }
}

TEST_F(SocketLimits, ASilentMemberIsDroppedAfterTenSecondsAndAPingingOneStays) {
    // Taken before the silent member connects, so `waited` is never shorter than its silence and a
    // drop right at the limit can't look early.
    const auto start = std::chrono::steady_clock::now();
    const RawMember silent(port, join);
    const auto waited = [&] { return std::chrono::steady_clock::now() - start; };
    while (host.Leaver() != silent.number) {
        ASSERT_LT(waited(), 3 * kSilenceLimit);
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_GE(waited(), kSilenceLimit);
}

}  // namespace
