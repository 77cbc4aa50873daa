#include "server/http/Listener.h"

#include "server/Log.h"
#include "server/ServerOptions.h"
#include "server/http/Connection.h"

namespace server {
namespace {

using boost::asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kPauseAfterFailure{250};

}  // namespace

std::uint16_t Listener::Listen(std::uint16_t port) {
    const std::string& address = context.options.address;
    try {
        const tcp::endpoint endpoint(boost::asio::ip::make_address(address), port);
        ports.push_back({tcp::acceptor(context.io, endpoint), boost::asio::steady_timer(context.io)});
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}: {}", address, port, error.code().message()));
    }
    Accept(ports.back());
    return ports.back().acceptor.local_endpoint().port();
}

void Listener::Close() {
    for (Port& port : ports) port.acceptor.close();
}

void Listener::Accept(Port& port) {
    port.acceptor.async_accept([this, &port](error_code error, tcp::socket socket) {
        if (!port.acceptor.is_open()) return;
        if (!error) {
            Accept(port);
            return ServeConnection(std::move(socket), context.router, context.options.requestTimeout);
        }
        // Usually out of descriptors: trying again at once would spin and starve the players already here.
        Log().warn("Cannot accept a connection: {}", error.message());
        port.pause.expires_after(kPauseAfterFailure);
        port.pause.async_wait([this, &port](error_code) { Accept(port); });
    });
}

}  // namespace server
