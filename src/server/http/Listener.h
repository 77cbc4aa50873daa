#pragma once

#include <cstdint>
#include <list>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/Context.h"

namespace server {

/// Accepts HTTP connections on any number of ports.
class Listener {
public:
    explicit Listener(const Context& context) : context(context) {}

    /// Returns the port it got, which matters when `port` is 0. Throws when it cannot be had.
    std::uint16_t Listen(std::uint16_t port);
    void Close();

private:
    struct Port {
        boost::asio::ip::tcp::acceptor acceptor;
        boost::asio::steady_timer pause;
    };

    void Accept(Port& port);

    const Context context;
    std::list<Port> ports;
};

}  // namespace server
