/*
 * Plays one member of a room over a WebSocket. The constructor gets a login token over HTTP,
 * greets the server with it, and returns only once the server has confirmed the entry. After that,
 * Say and Hear carry whole messages one at a time, and the other calls build on them, except Take,
 * which reads raw bytes beneath the WebSocket layer.
 */
#include "server_support/RoomMember.h"

#include <algorithm>

#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include "server/sockets/Frames.h"
#include "server_support/HttpClient.h"

namespace test {

namespace asio = boost::asio;
using namespace protocol::rooms;

namespace {

constexpr int kSmallSegmentBytes = 536;

}  // namespace

RoomMember::Refusal::Refusal(RefusalCode code)
    : std::runtime_error("refused with " + std::to_string(static_cast<int>(code))), code(code) {}

RoomMember::RoomMember(std::uint16_t port, const ClientMessage& entry, const std::vector<ClientMessage>& atOnce,
                       int receiveBufferBytes, const std::string& from) {
    // Counts across all members in this process, so that each logs in with a device id of its own:
    // "guest 1", "guest 2".
    static int guests = 0;
    HttpClient http(port, from);
    http.LogIn("guest " + std::to_string(++guests));
    auto& connection = socket.next_layer();
    connection.open(asio::ip::tcp::v4());
    if (!from.empty()) connection.bind({asio::ip::make_address(from), 0});
    // Both options have to precede connect, because the handshake announces the window and the
    // segment size to the server.
    if (receiveBufferBytes > 0) {
        connection.set_option(asio::socket_base::receive_buffer_size(receiveBufferBytes));
        // Small segments, as on a mobile network: the server's kernel then sizes its send buffer by them, and holds
        // tens of kilobytes for this member where over loopback it would hold megabytes.
        connection.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_MAXSEG>(kSmallSegmentBytes));
    }
    connection.connect({asio::ip::address_v4::loopback(), port});
    socket.handshake("localhost", kPath);
    // Each message in one frame, as the game writes it, so that it costs what its size says.
    socket.auto_fragment(false);
    Send(Hello{http.loginToken});
    Await<Welcome>();
    // The frames are gathered and written past the WebSocket stream, which would make a separate
    // write of each message.
    std::string frames;
    const auto frame = [&frames](const ClientMessage& message) {
        server::AppendFrame(frames, server::FrameKind::Text, EncodeForServer(message), true);
    };
    frame(entry);
    std::ranges::for_each(atOnce, frame);
    asio::write(socket.next_layer(), asio::buffer(frames));
    // Whatever the server sends before its verdict is dropped. If the connection ends first, the
    // read in Next throws and ends the loop.
    for (ServerMessage answer = Next();; answer = Next()) {
        if (const auto* refused = std::get_if<Refused>(&answer)) throw Refusal(refused->code);
        if (const auto* joined = std::get_if<Joined>(&answer)) {
            number = joined->number;
            break;
        }
    }
}

void RoomMember::Say(const std::string& text) {
    boost::system::error_code droppedAlready;
    // Taking the error here keeps write from throwing; the next read reports the loss.
    socket.write(asio::buffer(text), droppedAlready);
}

std::string RoomMember::Hear() {
    boost::beast::flat_buffer input;
    socket.read(input);
    return boost::beast::buffers_to_string(input.data());
}

std::vector<std::string> RoomMember::HeardUntilPong() {
    static const std::string kPong = EncodeForClient(Pong{});
    Send(Ping{});
    std::vector<std::string> heard;
    // The server's pong is known by its exact text, so this relies on the server encoding it as
    // EncodeForClient does here.
    for (std::string text = Hear(); text != kPong; text = Hear()) heard.push_back(std::move(text));
    return heard;
}

std::string RoomMember::Take(size_t most) {
    std::string bytes(most, '\0');
    // Waits for at least one byte, then returns what is there, which may be less than asked for.
    bytes.resize(socket.next_layer().read_some(asio::buffer(bytes)));
    return bytes;
}

int RoomMember::Leaver() {
    int leaver = 0;
    for (const std::string& text : HeardUntilPong()) {
        if (const auto left = DecodeFromServer(text); left && std::holds_alternative<MemberLeft>(*left)) {
            // A later departure replaces an earlier one: if 2 leaves and then 5, the result is 5.
            leaver = std::get<MemberLeft>(*left).number;
        }
    }
    return leaver;
}

}  // namespace test
