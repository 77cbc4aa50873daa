#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "server/sockets/Frames.h"

namespace week {

/// A blocking WebSocket client of a server on 127.0.0.1, from a loopback address of the caller's choice, that never
/// waits longer than it is told to. It speaks the framing itself, so that no bytes that came with the handshake's
/// answer are lost, and a wait can end without spoiling the connection.
class TextSocket {
public:
    /// Throws when it cannot connect or the server refuses the upgrade.
    TextSocket(std::uint16_t port, const std::string& from, std::string_view target);

    void Send(std::string_view text);
    /// The next text message, or nothing once `wait` has passed. Throws once the server has closed the connection.
    std::optional<std::string> Receive(std::chrono::milliseconds wait);

private:
    /// Whether bytes came before `deadline`.
    bool ReadUntil(std::chrono::steady_clock::time_point deadline);

    boost::asio::io_context io{1};
    boost::asio::ip::tcp::socket socket{io};
    server::FrameReader reader;
};

}  // namespace week
