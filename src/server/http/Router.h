#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/http/Message.h"

namespace server {

struct Upgrade;

/// Finds the handler of a request by method and exact path; a trailing slash makes no difference.
class Router {
public:
    /// May throw instead of responding: see ErrorResponse.
    using Handler = std::function<void(const HttpRequest&, Respond)>;
    using UpgradeHandler = std::function<void(Upgrade&&)>;
    /// An upgrade turned away: the answer, and how long it waits before it is given, so that a client that asks again
    /// at once asks no faster than that. The connection is then closed.
    struct TurnedAway {
        HttpResponse reply;
        std::chrono::milliseconds delay{};
    };
    /// Asked before anything of an upgrade is done: nothing where it may be had.
    using Admission = std::function<std::optional<TurnedAway>(const HttpRequest&)>;
    struct UpgradeRoute {
        UpgradeHandler handler;
        Admission admit;
    };

    void Get(std::string_view path, Handler handler);
    void Post(std::string_view path, Handler handler);
    void WebSocket(std::string_view path, UpgradeHandler handler, Admission admit = {});

    /// Throws a Refusal when nothing is there.
    const Handler& Find(std::string_view method, std::string_view path) const;
    const UpgradeRoute& FindWebSocket(std::string_view path) const;

private:
    std::map<std::string, Handler> handlers;
    std::map<std::string, UpgradeRoute> upgradeRoutes;
};

}  // namespace server
