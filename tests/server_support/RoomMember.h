#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket.hpp>

#include "protocol/RoomMessages.h"

namespace test {

/// A blocking client of a server's rooms on loopback, that logs in as a new guest, enters a room and then does only
/// what the test makes it do. What it reads throws once the server has dropped it.
class RoomMember {
public:
    /// Thrown by the constructor when the room turns the member away.
    struct Refusal : std::runtime_error {
        explicit Refusal(protocol::rooms::RefusalCode code);
        protocol::rooms::RefusalCode code;
    };

    /// `atOnce` follows the entry in one write, without waiting for its answer. `receiveBufferBytes`, if not 0, is
    /// what the kernel may hold for it unread, as for a phone whose player's train is in a tunnel; its segments are
    /// then small too, so that the server's kernel holds little more for it than its own queue does. It comes from
    /// `from` where that is given, any address of 127.0.0.0/8, as a client on another network would.
    RoomMember(std::uint16_t port, const protocol::rooms::ClientMessage& entry,
               const std::vector<protocol::rooms::ClientMessage>& atOnce = {}, int receiveBufferBytes = 0,
               const std::string& from = {});

    void Send(const protocol::rooms::ClientMessage& message) { Say(protocol::rooms::EncodeForServer(message)); }
    /// Any text, as a client may send it. A member that the server has dropped already says nothing.
    void Say(const std::string& text);

    std::string Hear();
    protocol::rooms::ServerMessage Next() { return protocol::rooms::DecodeFromServer(Hear()).value(); }

    template <class Message>
    Message Await() {
        protocol::rooms::ServerMessage message = Next();
        while (!std::holds_alternative<Message>(message)) message = Next();
        return std::get<Message>(message);
    }

    /// Everything heard, as the server wrote it, before the answer to a ping.
    std::vector<std::string> HeardUntilPong();
    /// Pings, and tells who has left by the time of the answer; 0 for nobody.
    int Leaver();
    /// Up to `most` of the bytes that the server has written, frames and all, for a client that reads at its own pace;
    /// past them, nothing heard is whole. Throws once the server has dropped it.
    std::string Take(size_t most);

    int number = 0;

private:
    boost::asio::io_context io;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false> socket{io};
};

}  // namespace test
