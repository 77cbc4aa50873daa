#pragma once

#include <chrono>

#include <boost/asio/ip/tcp.hpp>

namespace server {

class Router;

/// Answers the requests of one connection, one at a time, until it closes, stalls or becomes a WebSocket.
void ServeConnection(boost::asio::ip::tcp::socket socket, const Router& router, std::chrono::milliseconds timeout);

}  // namespace server
