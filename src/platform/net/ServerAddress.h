#pragma once

#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Http.h"
#include "protocol/Endpoints.h"

namespace platform {

/// Where the game's server is.
class ServerAddress {
public:
    /// A bare host means the three usual ports. "HOST:PORT", or an http, https, ws or wss URL, means that everything
    /// goes to that one place.
    static std::optional<ServerAddress> Parse(std::string_view text);
    static ServerAddress Loopback(protocol::Ports ports);

    QUrl Url(engine::ServerPath path) const;
    /// ws or wss.
    QUrl SocketUrl(std::string_view path) const;
    /// Completes a reference that begins with a slash; any other stays as it is.
    std::string Resolve(const std::string& reference) const;

    /// Whether others on the network could read the traffic.
    bool IsExposed() const;
    /// The same for every spelling of one server, and fit for a folder.
    std::string FolderName() const;

private:
    ServerAddress(QUrl root, protocol::Ports ports) : root(std::move(root)), ports(ports) {}

    QUrl root;
    protocol::Ports ports;
};

}  // namespace platform
