/*
 * Accepts TCP connections on each port and hands those that get a slot to ServeConnection. Every
 * port has its own loop: Accept waits for one connection, starts the next wait, then admits the
 * one it got, while a failure leads through a timer back to Accept. The ports share the connection
 * counts and the refusal logs. Handlers hold `this` and a reference to their Port, so the listener
 * must outlive them, and the ports sit in a std::list, which does not move them as it grows.
 */
#include "server/http/Listener.h"

#include "server/AttemptLimiter.h"
#include "server/Log.h"
#include "server/ServerOptions.h"
#include "server/http/Connection.h"

namespace server {
namespace {

using boost::asio::ip::tcp;
using boost::system::error_code;

/// Long enough that a server out of descriptors does not spin, short enough that nobody notices.
constexpr std::chrono::milliseconds kPauseAfterFailure{100};
constexpr std::chrono::minutes kRefusalLogEvery{1};

}  // namespace

Listener::Listener(const Context& context)
    : context(context), connections(context.options.connectionsPerAddress, MostConnections()) {
    if (connections.Most() == 0) Log().warn("The open-file limit leaves no room for connections: raise ulimit -n");
}

std::uint16_t Listener::Listen(std::uint16_t port) {
    const std::string& address = context.options.address;
    try {
        const tcp::endpoint endpoint(boost::asio::ip::make_address(address), port);
        // The acceptor binds and listens as it is constructed, so a failure throws before a Port
        // is added.
        ports.push_back({tcp::acceptor(context.io, endpoint), boost::asio::steady_timer(context.io)});
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}: {}", address, port, error.code().message()));
    }
    Port& added = ports.back();
    // Read back from the socket, since for port 0 the system chooses the number.
    added.number = added.acceptor.local_endpoint().port();
    Accept(added);
    return added.number;
}

void Listener::Close() {
    for (Port& port : ports) {
        port.acceptor.close();
        port.pause.cancel();
    }
}

void Listener::Accept(Port& port) {
    port.acceptor.async_accept([this, &port](error_code error, tcp::socket socket) {
        // Close() ends a waiting accept with an error. This test comes before the error is looked
        // at, or a closed port would pause and try again.
        if (!port.acceptor.is_open()) return;
        if (error) return PauseAfter(port, error);
        if (port.failures > 0) {
            Log().info("Accepting connections on port {} again, after {} that failed", port.number, port.failures);
            port.failures = 0;
        }
        // Waiting again comes first, so that an exception out of Admit does not end the port's
        // loop.
        Accept(port);
        Admit(port, std::move(socket));
    });
}

// Usually out of descriptors: trying again at once would spin and starve the players already here, and logging each
// failure would fill the disk.
void Listener::PauseAfter(Port& port, const error_code& error) {
    // Only the first failure in a row is logged. After 30 of them the log holds one warning, and
    // Accept adds one line with the count 30 once a connection gets through.
    if (port.failures++ == 0) {
        Log().warn("Cannot accept connections on port {}: {}; trying again every {} ms", port.number, error.message(),
                   kPauseAfterFailure.count());
    }
    port.pause.expires_after(kPauseAfterFailure);
    port.pause.async_wait([this, &port](error_code cancelled) {
        if (!cancelled) Accept(port);
    });
}

void Listener::Admit(const Port& port, tcp::socket socket) {
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;  // gone already
    OpenConnections::Refusal refusal{};
    std::optional<ConnectionSlot> slot = connections.TryOpen(port.number, peer.address(), &refusal);
    if (!slot) {
        // Before it has cost anything but the descriptor, which goes with it.
        socket.close(error);
        return NoteRefusal(port, AddressKey(peer.address()), refusal);
    }
    ServeConnection(std::move(socket), std::move(*slot), context.router, context.options.requestTimeout);
}

void Listener::NoteRefusal(const Port& port, const std::string& peer, OpenConnections::Refusal refusal) {
    const bool isAddress = refusal == OpenConnections::Refusal::Address;
    RefusalLog& log = refusalLogs[isAddress ? 0 : 1];
    const auto now = std::chrono::steady_clock::now();
    // `before` leaves out the refusal at hand. With refusals at 0, 10, 20 and 70 s, the first is
    // logged, the next two are counted, and the last is logged with "2 more".
    const size_t before = log.untold++;
    if (log.hasTold && now - log.toldAt < kRefusalLogEvery) return;
    Log().warn("Closed a connection from {} on port {}: {}{}", peer, port.number,
               isAddress
                   ? fmt::format("that address already has {} open there", connections.PerAddress())
                   : fmt::format("the server already holds {}, what its open-file limit allows", connections.Most()),
               before > 0 ? fmt::format(" ({} more since the last such message)", before) : "");
    log.hasTold = true;
    log.toldAt = now;
    log.untold = 0;
}

}  // namespace server
