#pragma once

#include <chrono>

#include <boost/asio/ip/tcp.hpp>

#include "server/http/OpenConnections.h"

namespace server {

class Router;

/// Answers the requests of one connection, one at a time, until it closes, stalls or becomes a WebSocket, which then
/// takes `slot` along.
void ServeConnection(boost::asio::ip::tcp::socket socket, ConnectionSlot slot, const Router& router,
                     std::chrono::milliseconds timeout);

}  // namespace server
