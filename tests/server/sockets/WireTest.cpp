#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"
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

/// A room connection that writes whatever bytes a test gives it and reads the server's frames itself.
class Wire {
public:
    explicit Wire(std::uint16_t port) {
        socket.connect({asio::ip::address_v4::loopback(), port});
        boost::beast::websocket::stream<asio::ip::tcp::socket&, false> handshake(socket);
        handshake.handshake("localhost", kPath);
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

    /// The next message or control frame; a Fault when the connection ends.
    std::pair<FrameReader::Event::Kind, std::string> Next() {
        for (;;) {
            const FrameReader::Event event = reader.Next();
            if (event.kind != FrameReader::Event::NeedMore) return {event.kind, std::string(event.payload)};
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
            if (kind == FrameReader::Event::Fault) throw std::runtime_error("The connection ended: " + text);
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
            if (kind == FrameReader::Event::Fault) return "no close frame: " + text;
            if (kind == FrameReader::Event::Close) {
                if (text.size() < 2) return "a close frame without a code";
                return std::to_string(static_cast<std::uint8_t>(text[0]) << 8 | static_cast<std::uint8_t>(text[1]));
            }
        }
    }

    /// Whether the server ends the connection: what it has not yet read must not reset it.
    bool Ends() { return Next().first == FrameReader::Event::Fault; }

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
};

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

}  // namespace
