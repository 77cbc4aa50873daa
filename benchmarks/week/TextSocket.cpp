/*
 * Opens a TCP connection to a loopback port, upgrades it to WebSocket and exchanges text frames
 * over it. Incoming bytes go from the socket into the reader's space, are committed there, and
 * leave Receive as whole messages. An unfinished frame stays in the reader between calls, so a
 * wait that runs out loses nothing. After the constructor only Receive reads, so pings are
 * answered only while the caller is receiving.
 */
#include "TextSocket.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <boost/asio/write.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>

#include "protocol/RoomMessages.h"

namespace week {

namespace asio = boost::asio;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

TextSocket::TextSocket(std::uint16_t port, const std::string& from, std::string_view target)
    : reader(protocol::rooms::kMaxMessageBytes, false) {
    // The order matters: the option needs an open socket and must be set before the bind, and the
    // bind fixes the source address before connecting.
    socket.open(tcp::v4());
    // The port is chosen on connecting, for this server alone, and not for the address as a whole.
    socket.set_option(asio::detail::socket_option::boolean<IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT>(true));
    socket.bind({asio::ip::make_address_v4(from), 0});
    socket.connect({asio::ip::address_v4::loopback(), port});
    // Small frames go out at once instead of waiting for earlier bytes to be acknowledged, a delay
    // that would show in the latencies.
    socket.set_option(tcp::no_delay(true));
    asio::write(socket,
                asio::buffer(fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\n"
                                         "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                         "Sec-WebSocket-Version: 13\r\n\r\n",
                                         target)));
    std::string head;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(15);
    size_t end = std::string::npos;
    while ((end = head.find("\r\n\r\n")) == std::string::npos) {
        pollfd ready{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
        // What is left of the 15 s, not 15 s anew for each piece. It is tested before poll, which
        // takes a negative time as no limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            throw std::runtime_error("No answer to the upgrade");
        char bytes[512];
        // One read may run past the head into the first frames.
        head.append(bytes, socket.read_some(asio::buffer(bytes)));
    }
    if (!head.starts_with("HTTP/1.1 101"))
        throw std::runtime_error("Upgrade refused: " + head.substr(0, head.find('\r')));
    // Whatever came after the head is the first of the frames.
    for (std::string_view rest = std::string_view(head).substr(end + 4); !rest.empty();) {
        // The space may be smaller than what is left, so the copying goes piece by piece.
        const std::span<char> space = reader.Space();
        const size_t size = std::min(space.size(), rest.size());
        std::memcpy(space.data(), rest.data(), size);
        reader.Commit(size);
        rest.remove_prefix(size);
    }
}

void TextSocket::Send(std::string_view text) {
    std::string frame;
    server::AppendFrame(frame, server::FrameKind::Text, text, true);
    asio::write(socket, asio::buffer(frame));
}

std::optional<std::string> TextSocket::Receive(std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        const server::FrameReader::Event event = reader.Next();
        switch (event.kind) {
            // Copied into a string of its own, so that it stays valid when the reader takes in
            // more.
            case server::FrameReader::Event::Message: return std::string(event.payload);
            case server::FrameReader::Event::NeedMore:
                // The socket is read only when the reader has no event ready, so messages that
                // came together are given out one by one without waiting.
                if (!ReadUntil(deadline)) return std::nullopt;
                break;
            case server::FrameReader::Event::Ping: {
                std::string pong;
                // The pong carries the ping's own payload, as the WebSocket standard asks. The
                // deadline is not renewed.
                server::AppendFrame(pong, server::FrameKind::Pong, event.payload, true);
                asio::write(socket, asio::buffer(pong));
                break;
            }
            case server::FrameReader::Event::Pong:
            case server::FrameReader::Event::Fragment: break;
            case server::FrameReader::Event::Close:
            case server::FrameReader::Event::Fault: throw std::runtime_error("The server closed the connection");
        }
    }
}

bool TextSocket::ReadUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
    // A deadline already past becomes 0, which looks without waiting. Less than a whole
    // millisecond left also counts as 0.
    if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return false;
    const std::span<char> space = reader.Space();
    boost::system::error_code error;
    const size_t size = socket.read_some(asio::buffer(space.data(), space.size()), error);
    // A close by the server wakes poll as well, and then shows here as a failed read.
    if (error) throw std::runtime_error("The server closed the connection: " + error.message());
    reader.Commit(size);
    return true;
}

}  // namespace week
