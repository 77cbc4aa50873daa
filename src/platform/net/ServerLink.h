#pragma once

#include <QNetworkAccessManager>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/Http.h"
#include "platform/net/ServerAddress.h"

namespace platform {

/// What every client of the server shares: its address, the tokens, the HTTP connections and the way back to the game.
class ServerLink {
public:
    /// Runs an action inside the game's next frame.
    using Poster = std::function<void(std::function<void()>)>;

    struct Request {
        QUrl url;
        /// A request with a content type is a POST.
        std::string contentType;
        std::string body;
        std::string gameToken;
        std::string loginToken;
        /// For the whole exchange, however steadily it trickles.
        std::chrono::milliseconds timeout = engine::Http::kUsualTimeout;
        qint64 maxReplyBytes = 4 << 20;
    };

    ServerLink(ServerAddress address, Poster post) : address(std::move(address)), post(std::move(post)) {}

    /// `done` runs once, from Qt's event loop. Whatever it tells the game goes through `post`.
    void Send(const Request& request, engine::Http::Callback done);
    /// Like Send, but only once no other request with the same login is under way: what ends a login then reaches the
    /// server after everything that was sent with it.
    void SendAfterItsLogin(Request request, engine::Http::Callback done);

    bool IsBusy() const { return pendingRequests > 0; }

    const ServerAddress address;
    const Poster post;
    std::string gameToken;
    /// Empty until a player has signed in.
    std::string loginToken;

private:
    struct Waiting {
        Request request;
        engine::Http::Callback done;
    };

    void EndOneUnderWay(const std::string& login);

    int pendingRequests = 0;
    /// How many requests are under way with each login.
    std::map<std::string, int> underWay;
    std::vector<Waiting> waiting;
    QNetworkAccessManager network;
};

}  // namespace platform
