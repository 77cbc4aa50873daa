#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "server/backend/Accounts.h"
#include "server/http/Message.h"
#include "server/storage/Database.h"

namespace server {

class Router;
struct ServerOptions;

/// Turns the operations of protocol/ into routes. It checks the game token and the login, reads the request, runs
/// the handler as one atomic piece of work on the database thread and sends its reply once that is on disk.
///
/// Work that locks or changes a player's rows claims the player as its batch starts (see `Database`), so that every
/// server locks a batch's players in one order: an operation of a player does, unless it only reads.
class Api {
public:
    /// Returns the body of the reply.
    using Work = std::function<std::string(Sql&)>;
    using PlayerWork = std::function<std::string(Sql&, const Caller&)>;

    Api(const ServerOptions& options, Router& router, Database& database);

    /// An operation that needs no login: `Operation::Reply handler(Sql&, const Operation&)`.
    template <class Operation>
    void Open(auto handler) {
        Add(Operation::kPath, [this, handler](const HttpRequest& request, Respond respond) {
            Answer([handler, operation = base::FromJson<Operation>(request.body)](
                       Sql& sql) { return base::ToJson<typename Operation::Reply>(handler(sql, operation)); },
                   std::move(respond));
        });
    }

    /// One that needs no login and changes the rows of the players that `claim` names, reading only:
    /// `std::vector<std::string> claim(Sql&, const Operation&)`, and then
    /// `Operation::Reply handler(Sql&, const Operation&, const std::vector<std::string>& claimed)`.
    template <class Operation>
    void Open(auto handler, auto claim) {
        Add(Operation::kPath, [this, handler, claim](const HttpRequest& request, Respond respond) {
            struct Claimed {
                Operation operation;
                std::vector<std::string> players;
            };
            const auto claimed = std::make_shared<Claimed>(base::FromJson<Operation>(request.body));
            Answer(
                [claim, claimed](Sql& sql) { return claimed->players = claim(sql, claimed->operation); },
                [handler, claimed](Sql& sql) {
                    return base::ToJson<typename Operation::Reply>(handler(sql, claimed->operation, claimed->players));
                },
                std::move(respond));
        });
    }

    /// An operation of a player, who is claimed: `Operation::Reply handler(Sql&, const Caller&, const Operation&)`.
    template <class Operation>
    void SignedIn(auto handler) {
        Add(Operation::kPath, [this, handler](const HttpRequest& request, Respond respond) {
            AsPlayer(
                request.bearerToken,
                [handler, operation = base::FromJson<Operation>(request.body)](Sql& sql, const Caller& caller) {
                    return base::ToJson<typename Operation::Reply>(handler(sql, caller, operation));
                },
                std::move(respond));
        });
    }

    /// One that also claims what `alsoClaims(Sql&, const Caller&, const Operation&)` names besides the player, reading
    /// only.
    template <class Operation>
    void SignedIn(auto handler, auto alsoClaims) {
        Add(Operation::kPath, [this, handler, alsoClaims](const HttpRequest& request, Respond respond) {
            const auto operation = std::make_shared<const Operation>(base::FromJson<Operation>(request.body));
            AsPlayer(
                request.bearerToken,
                [handler, operation](Sql& sql, const Caller& caller) {
                    return base::ToJson<typename Operation::Reply>(handler(sql, caller, *operation));
                },
                std::move(respond),
                [alsoClaims, operation](Sql& sql, const Caller& caller) {
                    return alsoClaims(sql, caller, *operation);
                });
        });
    }

    /// An operation of a player that changes nothing, and so claims nothing.
    template <class Operation>
    void Reads(auto handler) {
        Add(Operation::kPath, [this, handler](const HttpRequest& request, Respond respond) {
            Answer(
                [handler, token = request.bearerToken, operation = base::FromJson<Operation>(request.body)](Sql& sql) {
                    return base::ToJson<typename Operation::Reply>(handler(sql, RequireCaller(sql, token), operation));
                },
                std::move(respond));
        });
    }

    /// For routes of another shape: does the work and responds with its result or its failure.
    void Answer(Work work, Respond respond);
    void Answer(Database::Claim claim, Work work, Respond respond);
    /// Does the work for the player whose login `token` is, who is claimed, with what `alsoClaims` names.
    void AsPlayer(std::string token, PlayerWork work, Respond respond,
                  std::function<std::vector<std::string>(Sql&, const Caller&)> alsoClaims = {});

    /// Tells, later and on the network thread, which player a login token belongs to, if any.
    void Authenticate(std::string token, std::function<void(std::optional<std::string> playerId)> done);

    /// Throws a Refusal for a token that is not this game's.
    void RequireGameToken(std::string_view token) const;

private:
    /// Answers the route's requests that carry this game's token.
    void Add(std::string_view path, std::function<void(const HttpRequest&, Respond)> answer);

    Router& router;
    Database& database;
    /// Hashes, so that the time a comparison takes says nothing about the tokens.
    std::vector<std::string> gameTokenHashes;
};

}  // namespace server
