/*
 * Keeps handlers in maps keyed by method and path, such as "GET /rooms". Registration and lookup
 * build the key with the same function, so both treat a trailing slash alike. Plain requests and
 * WebSocket upgrades have separate maps, so one path may serve both.
 */
#include "server/http/Router.h"

#include <fmt/format.h>

namespace server {
namespace {

std::string Route(std::string_view method, std::string_view path) {
    // Drops one slash at most: "/rooms/" becomes "/rooms", but "/rooms//" keeps one.
    if (path.ends_with('/')) path.remove_suffix(1);
    return fmt::format("{} {}", method, path);
}

const auto& Lookup(const auto& routes, const std::string& route) {
    const auto found = routes.find(route);
    if (found == routes.end()) throw Refusal(protocol::ErrorCode::NotFound, "No such method or path");
    return found->second;
}

}  // namespace

void Router::Get(std::string_view path, Handler handler) {
    // `emplace` keeps the first handler when a route is registered twice.
    handlers.emplace(Route("GET", path), std::move(handler));
}

void Router::Post(std::string_view path, Handler handler) {
    handlers.emplace(Route("POST", path), std::move(handler));
}

void Router::WebSocket(std::string_view path, UpgradeHandler handler, Admission admit) {
    upgradeRoutes.emplace(Route("GET", path), UpgradeRoute{std::move(handler), std::move(admit)});
}

const Router::Handler& Router::Find(std::string_view method, std::string_view path) const {
    return Lookup(handlers, Route(method, path));
}

const Router::UpgradeRoute& Router::FindWebSocket(std::string_view path) const {
    return Lookup(upgradeRoutes, Route("GET", path));
}

}  // namespace server
