/*
 * Speaks HTTP/1.1 over one blocking socket that stays open between requests. Get, Post and the
 * templates built on it all pass through Send, which writes the request by hand and then waits in
 * Receive for its answer. Send reads both public tokens anew each time, so a change to either, by
 * LogIn or by a test, applies from the next request on.
 */
#include "server_support/HttpClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

#include "base/Files.h"
#include "protocol/Endpoints.h"

namespace test {

namespace asio = boost::asio;
namespace http = boost::beast::http;

struct HttpClient::Connection {
    asio::io_context io;
    // Declared after io, which it runs on, so that it is destroyed first.
    asio::ip::tcp::socket socket{io};
    // Kept between answers, since a read may take in bytes of the next one, which would be lost
    // with a local buffer.
    boost::beast::flat_buffer buffer;
};

HttpClient::HttpClient(std::uint16_t port, const std::string& from)
    : gameToken(base::JsonDocument(base::ReadAsset("data/backend.json")).Root().Find("liveGameToken")->String()),
      connection(std::make_unique<Connection>()) {
    if (!from.empty()) {
        // Binding needs a socket that is already open, while connect alone would open one. Port 0
        // lets the system choose.
        connection->socket.open(asio::ip::tcp::v4());
        connection->socket.bind({asio::ip::make_address(from), 0});
    }
    connection->socket.connect({asio::ip::address_v4::loopback(), port});
    connection->socket.set_option(asio::ip::tcp::no_delay(true));
}

// Defined here because unique_ptr needs the whole Connection type to delete it.
HttpClient::~HttpClient() = default;

HttpReply HttpClient::Get(std::string_view target) {
    return Send("GET", target, "");
}

HttpReply HttpClient::Post(std::string_view target, std::string body) {
    return Send("POST", target, std::move(body));
}

void HttpClient::SendRaw(std::string_view bytes) {
    asio::write(connection->socket, asio::buffer(bytes));
}

HttpReply HttpClient::Receive() {
    http::response<http::string_body> response;
    http::read(connection->socket, connection->buffer, response);
    return {response.result_int(), std::move(response.body())};
}

std::string HttpClient::LogIn(const std::string& deviceId, const std::string& secret) {
    // A refused login throws in Call, so the former token stays in place.
    const protocol::Login login = Call(protocol::LoginWithDevice{{deviceId, "ANDROID", secret}});
    loginToken = login.token;
    return login.playerId;
}

HttpReply HttpClient::Send(std::string_view method, std::string_view target, std::string body) {
    SendRaw(fmt::format(
        "{} {} HTTP/1.1\r\nHost: localhost\r\n{}: {}\r\nAuthorization: {}{}\r\nContent-Length: {}\r\n\r\n{}", method,
        target, protocol::kGameTokenHeader, gameToken, protocol::kBearerPrefix, loginToken, body.size(), body));
    return Receive();
}

}  // namespace test
