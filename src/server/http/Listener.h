#pragma once

#include <array>
#include <cstdint>
#include <list>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/Context.h"
#include "server/http/OpenConnections.h"

namespace server {

/// Accepts HTTP connections on any number of ports. A connection over a cap of OpenConnections is closed at once.
class Listener {
public:
    explicit Listener(const Context& context);

    /// Returns the port it got, which matters when `port` is 0. Throws when it cannot be had.
    std::uint16_t Listen(std::uint16_t port);
    void Close();

    const OpenConnections& Connections() const { return connections; }

private:
    struct Port {
        boost::asio::ip::tcp::acceptor acceptor;
        boost::asio::steady_timer pause;
        std::uint16_t number = 0;
        /// In a row, since the last accept that worked.
        size_t failures = 0;
    };

    void Accept(Port& port);
    void PauseAfter(Port& port, const boost::system::error_code& error);
    void Admit(const Port& port, boost::asio::ip::tcp::socket socket);
    void NoteRefusal(const Port& port, const std::string& peer, OpenConnections::Refusal refusal);

    const Context context;
    OpenConnections connections;
    std::list<Port> ports;
    /// Refusals are logged once, and then at most once a minute with the number since.
    /// Each kind of refusal is told on its own, at most once a minute, with how many went untold since.
    struct RefusalLog {
        size_t untold = 0;
        std::chrono::steady_clock::time_point toldAt;
        bool hasTold = false;
    };
    std::array<RefusalLog, 2> refusalLogs;
};

}  // namespace server
