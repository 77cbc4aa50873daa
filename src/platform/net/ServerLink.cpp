/*
 * Sends HTTP requests, limits the time and size of each reply and hands the result to a callback.
 * Requests with a login token are counted by token. When the last one of a token ends, the
 * requests held back for that token are sent, and only then does the callback of the ended one
 * run.
 */
#include "platform/net/ServerLink.h"

#include <QNetworkReply>
#include <QTimer>
#include <optional>

#include "platform/PendingWork.h"

namespace platform {
namespace {

QNetworkRequest Prepare(const ServerLink::Request& request) {
    QNetworkRequest prepared(request.url);
    const auto setHeader = [&](std::string_view name, const std::string& value) {
        if (!value.empty()) prepared.setRawHeader(QByteArrayView(name).toByteArray(), QByteArray::fromStdString(value));
    };
    setHeader("Content-Type", request.contentType);
    setHeader(protocol::kGameTokenHeader, request.gameToken);
    // The prefix alone would make the value non-empty, so `setHeader` could not skip a missing
    // token by itself.
    if (!request.loginToken.empty())
        setHeader("Authorization", std::string(protocol::kBearerPrefix) + request.loginToken);
    // A compressed reply could swell far past the size limit.
    setHeader("Accept-Encoding", "identity");
    // A redirect would carry secrets and tokens to wherever it points.
    if (!request.contentType.empty() || !request.gameToken.empty()) {
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }
    return prepared;
}

// A reply with an HTTP error status keeps its text beside the error, so a caller can still read
// what the server said. A redirect that was not followed ends here too: 302 gives "HTTP status
// 302".
engine::HttpReply Read(QNetworkReply& reply, qint64 maxBytes) {
    constexpr int kFirstRedirectStatus = 300;
    const auto error = reply.error();
    // Both the timer and the size check in Send end a reply with `abort`, which shows up as this
    // error. The size is tested again for data that came in with the end of the reply.
    if (error == QNetworkReply::OperationCanceledError || reply.bytesAvailable() > maxBytes) {
        return {.error = "The reply took too long or was too large"};
    }
    // Errors below this one are the transport's, and may have cut a reply short after its status had come.
    const bool isBroken = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The status is 0 when no HTTP status line has arrived.
    if (isBroken || status == 0) return {.error = reply.errorString().toStdString()};
    return {.status = status,
            .text = reply.readAll().toStdString(),
            .error = status < kFirstRedirectStatus ? "" : "HTTP status " + std::to_string(status)};
}

}  // namespace

void ServerLink::Send(const Request& request, engine::Http::Callback done) {
    QNetworkReply* reply = request.contentType.empty()
                               ? network.get(Prepare(request))
                               : network.post(Prepare(request), QByteArray::fromStdString(request.body));
    ++pendingRequests;
    if (!request.loginToken.empty()) ++underWay[request.loginToken];
    const qint64 maxBytes = request.maxReplyBytes;
    QTimer::singleShot(request.timeout, reply, &QNetworkReply::abort);
    // Nothing is read before the reply has finished, so `bytesAvailable` is the size of all that
    // has come in so far.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes] {
        if (reply->bytesAvailable() > maxBytes) reply->abort();
    });
    // Captures copies, since `request` may be gone by the time the reply ends. The counts go down
    // before `done` runs, so IsBusy no longer includes this request when `done` asks.
    const auto finish = [this, reply, maxBytes, login = request.loginToken, done = std::move(done),
                         work = std::optional(PendingWork())]() mutable {
        work.reset();
        --pendingRequests;
        if (!login.empty()) EndOneUnderWay(login);
        // The reply is still emitting its signal and is read on the next line; `deleteLater`
        // leaves it alive until control is back in the event loop.
        reply->deleteLater();
        done(Read(*reply, maxBytes));
    };
    // With `network` as the context, `finish` cannot be called once the link is destroyed.
    QObject::connect(reply, &QNetworkReply::finished, &network, finish, Qt::SingleShotConnection);
}

void ServerLink::SendAfterItsLogin(Request request, engine::Http::Callback done) {
    // Requests without a login are not counted, so one with an empty token is sent at once.
    if (!underWay.contains(request.loginToken)) return Send(request, std::move(done));
    waiting.push_back({std::move(request), std::move(done)});
}

// With two requests under way and a third waiting, the first to end leaves a count of 1 and
// returns. The second brings it to 0, the entry goes, and the third is sent and counted anew.
// Requests waiting for the same login go out together, not one after the other.
void ServerLink::EndOneUnderWay(const std::string& login) {
    if (--underWay[login] > 0) return;
    underWay.erase(login);
    for (auto each = waiting.begin(); each != waiting.end();) {
        if (each->request.loginToken != login) {
            ++each;
            continue;
        }
        // Moved out before `erase`, which destroys the element and shifts the later ones.
        Waiting ready = std::move(*each);
        each = waiting.erase(each);
        Send(ready.request, std::move(ready.done));
    }
}

}  // namespace platform
