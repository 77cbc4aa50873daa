/*
 * Forwards TCP connections from local clients to a local server, holding each piece of data back
 * and breaking connections on request. One background thread runs all the coroutines, so the
 * connection list and the random generator need no lock, and a cut is posted to that thread. Two
 * relays, one for each direction, share a client and server pair and keep it alive; the list used
 * for cutting holds only weak references.
 */
#include "FaultyLink.h"

#include <array>
#include <list>
#include <random>
#include <thread>
#include <utility>

#include <boost/asio.hpp>

namespace bench {
namespace {

namespace asio = boost::asio;
using asio::use_awaitable;
using asio::ip::tcp;

struct Connection {
    tcp::socket client;
    tcp::socket server;
    bool isCut = false;
};

void Close(tcp::socket& socket) {
    boost::system::error_code ignored;
    socket.close(ignored);
}

tcp::endpoint Loopback(int port) {
    return {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)};
}

}  // namespace

class FaultyLink::Proxy {
public:
    Proxy(int serverPort, Delay delay, int port)
        : acceptor(context, Loopback(port)),
          serverPort(serverPort),
          delays(delay.shortest.count(), delay.longest.count()) {
        asio::co_spawn(context, Accept(), asio::detached);
        thread = std::jthread([this] { context.run(); });
    }
    // Accept() always has work pending, so run() would not return by itself and joining the thread
    // would wait for ever.
    ~Proxy() { context.stop(); }

    void Cut(std::chrono::milliseconds serverUnaware) {
        asio::post(context, [this, serverUnaware] {
            // Emptying the list means that each connection is severed once, however many cuts
            // follow. One whose relays have ended no longer locks and is passed over.
            for (const auto& entry : std::exchange(connections, {})) {
                if (const auto connection = entry.lock())
                    asio::co_spawn(context, Sever(connection, serverUnaware), asio::detached);
            }
        });
    }

    int Port() const { return port; }

private:
    asio::awaitable<void> Accept() {
        for (;;) {
            tcp::socket client = co_await acceptor.async_accept(use_awaitable);
            const auto connection = std::make_shared<Connection>(Connection{std::move(client), tcp::socket(context)});
            boost::system::error_code error;
            // With no server to reach, the client sees its connection closed, as it would without the link.
            if (connection->server.connect(Loopback(serverPort), error); error) continue;
            for (tcp::socket* socket : {&connection->client, &connection->server})
                socket->set_option(tcp::no_delay(true));
            connections.push_back(connection);
            asio::co_spawn(context, Relay(connection, connection->client, connection->server), asio::detached);
            asio::co_spawn(context, Relay(connection, connection->server, connection->client), asio::detached);
        }
    }

    asio::awaitable<void> Relay(std::shared_ptr<Connection> connection, tcp::socket& from, tcp::socket& to) {
        std::array<char, 1 << 16> data;
        asio::steady_timer hold(context);
        boost::system::error_code error;
        while (!error) {
            const size_t size =
                co_await from.async_read_some(asio::buffer(data), asio::redirect_error(use_awaitable, error));
            // The next read starts only after this piece is held and written, which keeps the
            // order. Data that arrives meanwhile waits in the socket.
            hold.expires_after(std::chrono::microseconds(delays(random)));
            co_await hold.async_wait(use_awaitable);
            if (connection->isCut) co_return;
            if (!error)
                co_await asio::async_write(to, asio::buffer(data, size), asio::redirect_error(use_awaitable, error));
        }
        // The end of the stream is passed on after the delay too, and only in this direction, so
        // the other relay can still deliver.
        if (!connection->isCut) to.shutdown(tcp::socket::shutdown_send, error);
    }

    asio::awaitable<void> Sever(std::shared_ptr<Connection> connection, std::chrono::milliseconds serverUnaware) {
        // Set before the client closes, because closing wakes the relay with an error that must
        // not reach the server early.
        connection->isCut = true;
        Close(connection->client);
        asio::steady_timer wait(context, serverUnaware);
        co_await wait.async_wait(use_awaitable);
        Close(connection->server);
    }

    asio::io_context context;
    tcp::acceptor acceptor;
    // Read back from the socket, as the port asked for may be 0, so the acceptor must be declared
    // first.
    const int port = acceptor.local_endpoint().port();
    const int serverPort;
    std::mt19937 random{static_cast<unsigned>(port)};
    std::uniform_int_distribution<std::int64_t> delays;
    std::list<std::weak_ptr<Connection>> connections;
    /// Last, so that it has ended before anything that it uses.
    std::jthread thread;
};

FaultyLink::FaultyLink(int serverPort, Delay delay, int port)
    : proxy(std::make_unique<Proxy>(serverPort, delay, port)) {}

FaultyLink::~FaultyLink() = default;

int FaultyLink::Port() const {
    return proxy->Port();
}

void FaultyLink::Cut(std::chrono::milliseconds serverUnaware) {
    proxy->Cut(serverUnaware);
}

}  // namespace bench
