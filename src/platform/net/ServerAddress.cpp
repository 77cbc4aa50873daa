/*
 * Reduces an address given as text to a root URL and three ports, from which the URLs for requests
 * and sockets are then built. The root's scheme is http or https from then on, and a path in the
 * root goes before the path of each URL built.
 */
#include "platform/net/ServerAddress.h"

#include <QHostAddress>

namespace platform {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    QString address = ToQString(text);
    if (QHostAddress(address).protocol() == QHostAddress::IPv6Protocol) address = '[' + address + ']';
    const bool isUrl = address.contains("://");
    // "host:4000" would be read as a URL with the scheme "host", so text without "://" gets a
    // scheme first.
    QUrl root(isUrl ? address : "http://" + address, QUrl::StrictMode);

    const bool isSecure = root.scheme() == "https" || root.scheme() == "wss";
    const bool isPlain = root.scheme() == "http" || root.scheme() == "ws";
    const bool hasExtras = root.hasQuery() || root.hasFragment() || !root.userInfo().isEmpty();
    if (!root.isValid() || root.host().isEmpty() || !(isSecure || isPlain) || hasExtras) return std::nullopt;

    root.setScheme(isSecure ? "https" : "http");
    if (root.path().endsWith('/')) root.setPath(root.path().chopped(1));
    if (!isUrl && root.port() < 0) return ServerAddress(root, {});
    const auto port = static_cast<std::uint16_t>(root.port(isSecure ? kHttpsPort : kHttpPort));
    return ServerAddress(root, {port, port, port});
}

ServerAddress ServerAddress::Loopback(protocol::Ports ports) {
    return {QUrl("http://127.0.0.1"), ports};
}

QUrl ServerAddress::Url(engine::ServerPath path) const {
    using enum engine::ServerPath::Port;
    QUrl url = root;
    url.setPort(path.port == Reports ? ports.reports : path.port == Time ? ports.time : ports.game);
    url.setPath(root.path() + ToQString(path.path));
    return url;
}

QUrl ServerAddress::SocketUrl(std::string_view path) const {
    QUrl url = Url({engine::ServerPath::Port::Game, path});
    url.setScheme(root.scheme() == "https" ? "wss" : "ws");
    return url;
}

std::string ServerAddress::Resolve(const std::string& reference) const {
    if (!reference.starts_with('/')) return reference;
    return Url({engine::ServerPath::Port::Game, ""}).toEncoded().toStdString() + reference;
}

bool ServerAddress::IsExposed() const {
    // A host name is no address to QHostAddress, so it never counts as loopback there and
    // "localhost" needs its own test.
    return root.scheme() == "http" && root.host() != "localhost" && !QHostAddress(root.host()).isLoopback();
}

std::string ServerAddress::FolderName() const {
    const QString host = root.host() == "127.0.0.1" || root.host() == "::1" ? "localhost" : root.host();
    return QUrl::toPercentEncoding(host + '_' + QString::number(ports.game) + root.path()).toStdString();
}

}  // namespace platform
