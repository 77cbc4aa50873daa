#pragma once

#include <functional>
#include <map>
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

    void Get(std::string_view path, Handler handler);
    void Post(std::string_view path, Handler handler);
    void WebSocket(std::string_view path, UpgradeHandler handler);

    /// Throws a Refusal when nothing is there.
    const Handler& Find(std::string_view method, std::string_view path) const;
    const UpgradeHandler& FindWebSocket(std::string_view path) const;

private:
    std::map<std::string, Handler> handlers;
    std::map<std::string, UpgradeHandler> upgradeHandlers;
};

}  // namespace server
