#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/Message.h"
#include "server/http/OpenConnections.h"

namespace server {

/// A connection that has asked to become a WebSocket. Nothing has been written to it and it has no time-out.
struct Upgrade {
    boost::asio::ip::tcp::socket socket;
    /// For `websocket::stream::async_accept`.
    boost::beast::http::request<boost::beast::http::string_body> handshake;
    HttpRequest request;
    /// Counts the connection until the WebSocket lets it go.
    ConnectionSlot slot;
    /// What came after the handshake before it was answered: the client's first frames.
    std::string early;
};

}  // namespace server
