// Requests as they arrive on a port of the server: the bytes go over a loopback connection to the server's own HTTP
// connection, which frames them within its limits, decodes the target, the query and the headers, and routes them to
// handlers that answer with what they were given.
#include <chrono>
#include <cstdint>
#include <string>

#include <boost/asio.hpp>

#include "base/Json.h"
#include "protocol/BackendOperations.h"
#include "server/http/Connection.h"
#include "server/http/Message.h"
#include "server/http/Router.h"
#include "server/http/Upgrade.h"

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

struct Loopback {
    Loopback() {
        const auto echo = [](const server::HttpRequest& request, const server::Respond& respond) {
            std::string fields;
            for (const auto& [key, value] : request.query)
                fields.append(key).append(1, '=').append(value).append(1, '&');
            for (const auto& [key, value] : server::ParseForm(request.body))
                fields.append(key).append(1, '=').append(value).append(1, '&');
            respond({.body = fields + request.gameToken + request.bearerToken});
        };
        router.Get("/users", echo);
        router.Post("/api/login/device", [](const server::HttpRequest& request, const server::Respond& respond) {
            respond({.body = base::ToJson(base::FromJson<protocol::LoginWithDevice>(request.body))});
        });
        router.Post("/notification/setToken", echo);
        router.WebSocket("/rooms", [](server::Upgrade&& upgrade) { upgrade.socket.close(); });
    }

    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
    server::Router router;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static Loopback loopback;
    tcp::socket client(loopback.io);
    tcp::socket accepted(loopback.io);
    // The fuzzer's clock interrupts system calls.
    boost::system::error_code error;
    do client.connect(loopback.acceptor.local_endpoint(), error);
    while (error == asio::error::interrupted || error == asio::error::already_started);
    if (error == asio::error::already_connected) error = {};
    if (error) throw boost::system::system_error(error);
    do loopback.acceptor.accept(accepted, error);
    while (error == asio::error::interrupted);
    if (error) throw boost::system::system_error(error);
    server::ServeConnection(std::move(accepted), {}, loopback.router, std::chrono::seconds(1));
    asio::write(client, asio::buffer(data, size));
    client.shutdown(tcp::socket::shutdown_send);

    std::string reply;
    asio::async_read(client, asio::dynamic_buffer(reply), [](boost::system::error_code, size_t) {});
    loopback.io.restart();
    loopback.io.run();
    return 0;
}
