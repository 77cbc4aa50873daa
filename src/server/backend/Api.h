#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "server/backend/Accounts.h"
#include "server/http/Message.h"

namespace server {

class Database;
class Router;
struct ServerOptions;

/// Turns the operations of protocol/ into routes. It checks the game token and the login, reads the request, runs
/// the handler as one atomic piece of work on the database thread and sends its reply once that is on disk.
class Api {
public:
    /// Returns the body of the reply.
    using Work = std::function<std::string(Sql&)>;

    Api(const ServerOptions& options, Router& router, Database& database);

    /// An operation that needs no login: `Operation::Reply handler(Sql&, const Operation&)`.
    template <class Operation>
    void Open(auto handler) {
        Add(Operation::kPath, [handler](const HttpRequest& request) -> Work {
            return [handler, operation = base::FromJson<Operation>(request.body)](Sql& sql) {
                return base::ToJson<typename Operation::Reply>(handler(sql, operation));
            };
        });
    }

    /// An operation of a player: `Operation::Reply handler(Sql&, const Caller&, const Operation&)`.
    template <class Operation>
    void SignedIn(auto handler) {
        Add(Operation::kPath, [handler](const HttpRequest& request) -> Work {
            return
                [handler, token = request.bearerToken, operation = base::FromJson<Operation>(request.body)](Sql& sql) {
                    return base::ToJson<typename Operation::Reply>(handler(sql, RequireCaller(sql, token), operation));
                };
        });
    }

    /// For routes of another shape: does the work and responds with its result or its failure.
    void Answer(Work work, Respond respond);

    /// Tells, later and on the network thread, which player a login token belongs to, if any.
    void Authenticate(std::string token, std::function<void(std::optional<std::string> playerId)> done);

    /// Throws a Refusal for a token that is not this game's.
    void RequireGameToken(std::string_view token) const;

private:
    void Add(std::string_view path, std::function<Work(const HttpRequest&)> prepare);

    Router& router;
    Database& database;
    /// Hashes, so that the time a comparison takes says nothing about the tokens.
    std::vector<std::string> gameTokenHashes;
};

}  // namespace server
