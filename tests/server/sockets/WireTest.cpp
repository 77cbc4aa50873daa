#include <cerrno>
#include <fstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

#include "protocol/RoomMessages.h"
#include "protocol/SocketIo.h"
#include "server/sockets/Frames.h"
#include "server_support/ChildProcess.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

// These speak the framing byte by byte to the real tovenmark-server.

namespace {

namespace asio = boost::asio;
using namespace protocol::rooms;
using namespace std::chrono_literals;
using server::FrameReader;
using Clock = std::chrono::steady_clock;

/// What Wire::Next tells of a frame from the server that breaks the protocol, such as a text frame that is not UTF-8.
constexpr std::string_view kBrokenFrame = "a frame from the server that breaks the protocol";

/// A room connection that writes whatever bytes a test gives it and reads the server's frames itself. No read waits
/// past its deadline, so that a server which never answers fails the test rather than hangs it.
class Wire {
public:
    explicit Wire(std::uint16_t port, asio::ip::address_v4 from = asio::ip::address_v4::loopback()) {
        socket.open(asio::ip::tcp::v4());
        socket.bind({from, 0});
        socket.connect({asio::ip::address_v4::loopback(), port});
        boost::beast::websocket::stream<asio::ip::tcp::socket&, false> handshake(socket);
        handshake.handshake("localhost", kPath);
    }

    /// Sends `early` in the same write as the handshake, as a client may that does not wait for the answer.
    Wire(std::uint16_t port, std::string_view target, std::string_view early) {
        socket.connect({asio::ip::address_v4::loopback(), port});
        Write("GET " + std::string(target) +
              " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n" +
              std::string(early));
        // The answer a byte at a time, so that the frames after it are left for the reader.
        std::string answer;
        for (char byte = 0; !answer.ends_with("\r\n\r\n"); answer += byte) asio::read(socket, asio::buffer(&byte, 1));
        if (!answer.starts_with("HTTP/1.1 101 ")) throw std::runtime_error("Not upgraded: " + answer);
    }

    /// The server may have ended the connection already, which the next read tells.
    void Write(std::string_view bytes) {
        boost::system::error_code seenByTheReader;
        asio::write(socket, asio::buffer(bytes.data(), bytes.size()), seenByTheReader);
    }

    void Send(const ClientMessage& message) {
        std::string frame;
        server::AppendFrame(frame, server::FrameKind::Text, EncodeForServer(message), true);
        Write(frame);
    }

    /// Logs in and enters the room, and returns the number of this member.
    int Enter(std::uint16_t port, const ClientMessage& entry) {
        static int guests = 0;
        test::HttpClient http(port);
        http.LogIn("wire guest " + std::to_string(++guests));
        Send(Hello{http.loginToken});
        Await<Welcome>();
        Send(entry);
        return Await<Joined>().number;
    }

    /// The next message or control frame; a Fault when the connection ends, and NeedMore if `deadline` comes first.
    std::pair<FrameReader::Event::Kind, std::string> Next(Clock::time_point deadline = Clock::now() + 20s) {
        for (;;) {
            const FrameReader::Event event = reader.Next();
            if (event.kind == FrameReader::Event::Fault) return {event.kind, std::string(kBrokenFrame)};
            if (event.kind != FrameReader::Event::NeedMore) return {event.kind, std::string(event.payload)};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
            if (::poll(&ready, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) == 0) {
                return {FrameReader::Event::NeedMore, "no answer in time"};
            }
            const std::span<char> space = reader.Space();
            boost::system::error_code ended;
            reader.Commit(socket.read_some(asio::buffer(space.data(), space.size()), ended));
            if (ended) return {FrameReader::Event::Fault, ended.message()};
        }
    }

    template <class Message>
    Message Await() {
        for (;;) {
            const auto [kind, text] = Next();
            if (kind == FrameReader::Event::Fault || kind == FrameReader::Event::NeedMore) {
                throw std::runtime_error("The connection ended: " + text);
            }
            if (kind != FrameReader::Event::Message) continue;
            if (auto message = DecodeFromServer(text); message && std::holds_alternative<Message>(*message)) {
                return std::get<Message>(*message);
            }
        }
    }

    /// The code of the server's close frame, or what ended the connection without one.
    std::string CloseCode() {
        for (;;) {
            const auto [kind, text] = Next();
            if (kind == FrameReader::Event::Fault || kind == FrameReader::Event::NeedMore) {
                return "no close frame: " + text;
            }
            if (kind == FrameReader::Event::Close) {
                if (text.size() < 2) return "a close frame without a code";
                return std::to_string(static_cast<std::uint8_t>(text[0]) << 8 | static_cast<std::uint8_t>(text[1]));
            }
        }
    }

    /// Whether the server ends the connection before `within` has passed: what it has not yet read must not reset it.
    bool Ends(Clock::duration within = 20s) {
        const Clock::time_point deadline = Clock::now() + within;
        for (;;) {
            const FrameReader::Event::Kind kind = Next(deadline).first;
            if (kind == FrameReader::Event::Fault) return true;
            if (kind == FrameReader::Event::NeedMore) return false;
        }
    }

    int Descriptor() { return socket.native_handle(); }

private:
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    /// A relayed message is its sender's, and then some.
    FrameReader reader{2 * kMaxMessageBytes, false};
};

/// A client's frame header: a final text frame whose length field has `lengthBytes` (0, 2 or 8) and says `length`.
std::string Header(size_t lengthBytes, std::uint64_t length) {
    std::string header = {'\x81'};
    header.push_back(static_cast<char>(0x80 | (lengthBytes == 0 ? length : lengthBytes == 2 ? 126 : 127)));
    for (size_t i = lengthBytes; i-- > 0;) header.push_back(static_cast<char>(length >> (8 * i)));
    return header.append(4, '\0');
}

class Wires : public testing::Test {
protected:
    test::ScratchFolder folder;
    test::ChildProcess server{{std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server"),
                               "--port=0", "--report-port=0", "--time-port=0", "--database", folder / "server.sqlite"},
                              folder / "server.log"};
    const std::uint16_t port = static_cast<std::uint16_t>(std::stoi(server.AwaitLine(", ports ")));

    size_t ResidentBytes() const {
        std::ifstream status("/proc/" + std::to_string(server.Id()) + "/status");
        for (std::string field; status >> field;) {
            if (field == "VmRSS:") {
                size_t kilobytes = 0;
                status >> kilobytes;
                return kilobytes * 1024;
            }
        }
        throw std::runtime_error("No VmRSS for the server");
    }
};

/// An empty masked frame of `first`, which gives its kind and whether it is final.
std::string EmptyFrame(char first) {
    return {first, '\x80', '\0', '\0', '\0', '\0'};
}

TEST_F(Wires, EachFaultClosesWithItsOwnCode) {
    const std::pair<std::string, std::string> faults[] = {
        {Header(2, 125) + std::string(125, 'x'), "1002"},  // lengths in a longer form than they need
        {Header(8, 65'535) + std::string(65'535, 'x'), "1002"},
        {Header(8, std::uint64_t{1} << 63), "1002"},
        {"\x81\x01x", "1002"},  // not masked
        {Header(0, 4) + "ab\xFF"
                        "c",
         "1007"},  // not UTF-8
        {Header(8, kMaxMessageBytes + 1), "1009"},
    };
    for (const auto& [fault, code] : faults) {
        Wire wire(port);
        // With more after it, which the server has no need to read.
        wire.Write(fault + std::string(100'000, '\0'));
        EXPECT_EQ(wire.CloseCode(), code) << testing::PrintToString(fault.substr(0, 10));
        EXPECT_TRUE(wire.Ends());
    }
}

TEST_F(Wires, AFaultingMemberAloneLeavesItsRoom) {
    Wire host(port);
    host.Enter(port, Create{.name = "table"});
    Wire guest(port);
    const int number = guest.Enter(port, Join{.name = "table"});
    guest.Write(Header(0, 2) + "\xC3\x28");
    EXPECT_EQ(guest.CloseCode(), "1007");
    EXPECT_EQ(host.Await<MemberLeft>().number, number);
    host.Send(Ping{});
    host.Await<Pong>();
}

TEST_F(Wires, ALargeCallThatTricklesInArrivesWhole) {
    Wire host(port);
    host.Enter(port, Create{.name = "table"});
    Wire guest(port);
    const int number = guest.Enter(port, Join{.name = "table"});
    // A call as large as a message may be, whose length takes the longest form.
    const size_t unpadded = EncodeForServer(Call{kRoomChannelId, "Noise", {std::string()}}).size();
    const Call call{kRoomChannelId, "Noise", {std::string(kMaxMessageBytes - unpadded, 'x')}};
    std::string frame;
    server::AppendFrame(frame, server::FrameKind::Text, EncodeForServer(call), true);
    ASSERT_EQ(frame.size(), 14 + kMaxMessageBytes);
    for (size_t at = 0, piece = 14; at < frame.size(); at += piece, piece = 4096) {
        guest.Write(std::string_view(frame).substr(at, piece));
        std::this_thread::sleep_for(20ms);
    }
    const Call heard = host.Await<Call>();
    EXPECT_EQ(heard.arguments, call.arguments);
    EXPECT_EQ(heard.sender, number);
}

TEST_F(Wires, EveryFrameOfAMessageIsCharged) {
    // One message that never ends, and empty fragments of it far past the burst; nobody has logged in.
    std::string flood = EmptyFrame('\x01');
    for (int i = 0; i < 10'000; ++i) flood += EmptyFrame('\x00');
    Wire wire(port);
    wire.Write(flood);
    // Long before the silence limit.
    EXPECT_TRUE(wire.Ends(3s));
}

TEST_F(Wires, AClaimedLengthCostsNothingUntilItsBytesCome) {
    constexpr int kConnections = 200;
    constexpr int kPerAddress = 10;
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < kConnections; ++i) {
        const auto from = asio::ip::address_v4(asio::ip::address_v4::loopback().to_uint() + 1 + i / kPerAddress);
        wires.push_back(std::make_unique<Wire>(port, from));
    }
    std::this_thread::sleep_for(200ms);
    const size_t before = ResidentBytes();
    for (const auto& wire : wires) wire->Write(Header(8, kMaxMessageBytes));
    // For the server's threads to read the headers; far inside the silence limit.
    std::this_thread::sleep_for(500ms);
    const size_t after = ResidentBytes();
    EXPECT_LT(after - std::min(after, before), kConnections * kMaxMessageBytes / 4);
    // Held, not dropped: a connection that had gone would cost nothing either.
    for (const auto& wire : wires) EXPECT_FALSE(wire->Ends(0s));
}

TEST_F(Wires, AfterAFaultTheServerDrainsLittleAndClosesWithinItsTwoSeconds) {
    Wire wire(port);
    wire.Write("\x81\x01x");  // not masked
    const Clock::time_point faultAt = Clock::now();
    // The client takes no notice and writes on as fast as it can, until the server has closed the connection: its
    // close frame and the end of its output come first, and then the reset of what it left unread.
    size_t written = 0;
    Clock::time_point closedAt = Clock::time_point::max();
    std::thread writer([&] {
        const std::string garbage(64 * 1024, 'g');
        while (Clock::now() - faultAt < 10s) {
            const ssize_t sent = ::send(wire.Descriptor(), garbage.data(), garbage.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent > 0) {
                written += static_cast<size_t>(sent);
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                std::this_thread::sleep_for(1ms);
            } else {
                closedAt = Clock::now();
                return;
            }
        }
    });
    EXPECT_EQ(wire.CloseCode(), "1002");
    writer.join();
    EXPECT_LT(closedAt - faultAt, 3s);
    // What the kernels' buffers hold, and not what the server could read in two seconds.
    EXPECT_LT(written, size_t{32} << 20);
}

TEST_F(Wires, WhatComesInTheWriteOfTheHandshakeIsRead) {
    test::HttpClient http(port);
    http.LogIn("eager guest");
    std::string frames;
    server::AppendFrame(frames, server::FrameKind::Text, EncodeForServer(Hello{http.loginToken}), true);
    server::AppendFrame(frames, server::FrameKind::Text, EncodeForServer(Ping{}), true);
    Wire wire(port, kPath, frames);
    // The pong comes at once, and the welcome once the login has been looked up.
    wire.Await<Pong>();
    wire.Await<Welcome>();

    // A frame cut off at the end of the handshake's write is finished by the next one, and each is read once, in order.
    std::string pings;
    for (const char* payload : {"one", "two", "three"})
        server::AppendFrame(pings, server::FrameKind::Ping, payload, true);
    const size_t cut = pings.find("two") - 3;
    Wire cutOff(port, kPath, pings.substr(0, cut));
    cutOff.Write(pings.substr(cut));
    std::vector<std::string> pongs;
    while (pongs.size() < 3) {
        const auto [kind, text] = cutOff.Next();
        ASSERT_TRUE(kind == FrameReader::Event::Pong || kind == FrameReader::Event::Message) << text;
        if (kind == FrameReader::Event::Pong) pongs.push_back(text);
    }
    EXPECT_THAT(pongs, testing::ElementsAre("one", "two", "three"));
}

TEST_F(Wires, TheFriendsSocketSendsOnlyUtf8AndEchoesNothingThatItCannotRead) {
    const std::string target = std::string(protocol::socketio::kPath) + "?" + std::string(protocol::socketio::kQuery);
    const struct {
        server::FrameKind kind;
        std::string packet;
    } cases[] = {
        {server::FrameKind::Binary, "40/\xFF\xFE,{}"},
        {server::FrameKind::Text, "40/" + std::string(32 * 1024 - 10, 'n') + ",{}"},
    };
    for (const auto& [kind, packet] : cases) {
        std::string frame;
        server::AppendFrame(frame, kind, packet, true);
        Wire wire(port, target, "");
        wire.Write(frame);
        std::vector<std::string> heard;
        for (;;) {
            const auto [event, text] = wire.Next();
            ASSERT_NE(event, FrameReader::Event::NeedMore) << "the connection stays open";
            if (event == FrameReader::Event::Message) heard.push_back(text);
            if (event != FrameReader::Event::Fault) continue;
            EXPECT_NE(text, kBrokenFrame) << "a text frame that is not UTF-8";
            break;
        }
        ASSERT_FALSE(heard.empty());
        EXPECT_THAT(heard.front(), testing::StartsWith("0{"));
        EXPECT_EQ(heard.size(), 1u) << heard.back().substr(0, 40);
    }
    // The reference peer's case: a namespace that can be read is refused by name.
    std::string frame;
    server::AppendFrame(frame, server::FrameKind::Text, "40/admin,{}", true);
    Wire wire(port, target, "");
    wire.Write(frame);
    wire.Next();
    EXPECT_EQ(wire.Next().second, R"(44/admin,{"message":"Invalid namespace"})");
}

}  // namespace
