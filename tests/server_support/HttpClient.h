#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/BackendOperations.h"
#include "protocol/Errors.h"

namespace test {

struct HttpReply {
    unsigned status = 0;
    std::string body;

    protocol::ErrorCode Code() const { return base::FromJson<protocol::Error>(body).code; }
};

/// One blocking connection to a server on loopback. A lost connection throws std::runtime_error.
class HttpClient {
public:
    /// Comes from `from` where it is given: any address of 127.0.0.0/8, as a client on another machine would.
    explicit HttpClient(std::uint16_t port, const std::string& from = "");
    ~HttpClient();

    HttpReply Get(std::string_view target);
    HttpReply Post(std::string_view target, std::string body);
    void SendRaw(std::string_view bytes);
    HttpReply Receive();

    template <class Operation>
    HttpReply Try(const Operation& operation) {
        return Post(Operation::kPath, base::ToJson(operation));
    }

    /// Throws std::logic_error when the server turns the operation down.
    template <class Operation>
    typename Operation::Reply Call(const Operation& operation) {
        const HttpReply reply = Try(operation);
        if (reply.status != 200) throw std::logic_error(std::string(Operation::kPath) + ": " + reply.body);
        return base::FromJson<typename Operation::Reply>(reply.body);
    }

    /// Signs in as a guest for the requests that follow and returns the player's id.
    std::string LogIn(const std::string& deviceId, const std::string& secret = "secret");

    /// The live token to begin with.
    std::string gameToken;
    std::string loginToken;

private:
    HttpReply Send(std::string_view method, std::string_view target, std::string body);

    struct Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace test
