/*
 * Turns the game's HTTP calls into ServerLink requests and hands each reply on through link.post.
 * Get and PostForm take a path on the game's server and choose their tokens by its port, while
 * DownloadImage takes a whole address and sets no token. The requests of all three go out through
 * the private Send.
 */
#include "platform/net/WebClient.h"

namespace platform {
namespace {

constexpr qint64 kMaxImageBytes = 1 << 20;

QByteArray Encode(const engine::Http::Fields& fields) {
    // Both sides are escaped so that a separator inside a value cannot split it: the value "b&c"
    // of the field "a" becomes a=b%26c.
    const auto escape = [](const std::string& text) { return QByteArray::fromStdString(text).toPercentEncoding(); };
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) pairs.append(escape(name) + '=' + escape(value));
    return pairs.join('&');
}

/// Of these requests only the reports must show that they come from the game.
std::string GameTokenFor(engine::ServerPath path, const ServerLink& link) {
    return path.port == engine::ServerPath::Port::Reports ? link.gameToken : "";
}

}  // namespace

void WebClient::Get(engine::ServerPath path, const Fields& query, std::chrono::milliseconds timeout, Callback done) {
    QUrl url = link.address.Url(path);
    // The encoded text is plain ASCII, so reading it as Latin-1 changes nothing.
    if (!query.empty()) url.setQuery(QString::fromLatin1(Encode(query)), QUrl::StrictMode);
    Send({.url = url, .gameToken = GameTokenFor(path, link), .timeout = timeout}, std::move(done));
}

void WebClient::PostForm(engine::ServerPath path, const Fields& form, Callback done) {
    Send({.url = link.address.Url(path),
          .contentType = "application/x-www-form-urlencoded",
          .body = Encode(form).toStdString(),
          .gameToken = GameTokenFor(path, link),
          .loginToken = path.port == engine::ServerPath::Port::Game ? link.loginToken : ""},
         std::move(done));
}

void WebClient::DownloadImage(std::string_view url, std::function<void(const std::string&)> done) {
    // Addresses come from other players, and Qt would just as readily open a local file.
    const QUrl address(QString::fromStdString(link.address.Resolve(std::string(url))), QUrl::StrictMode);
    // Text that is no valid address has an empty scheme and ends here too. The caller gets an
    // empty string, just as for a failed download.
    if (address.scheme() != "http" && address.scheme() != "https") return link.post(std::bind_front(done, ""));
    Send({.url = address, .maxReplyBytes = kMaxImageBytes},
         [done = std::move(done)](const engine::HttpReply& reply) { done(reply.error.empty() ? reply.text : ""); });
}

void WebClient::Send(const ServerLink::Request& request, Callback done) {
    link.Send(request, [this, done = std::move(done)](const engine::HttpReply& reply) {
        // A caller may pass an empty callback; its request is still sent and the reply is dropped.
        if (done) link.post(std::bind_front(done, reply));
    });
}

}  // namespace platform
