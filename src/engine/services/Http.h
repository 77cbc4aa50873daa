#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A path on the game's server. Which host and port that means is decided when the game is started.
struct ServerPath {
    enum class Port { Game, Reports, Time };

    Port port;
    std::string_view path;
};

struct HttpReply {
    /// 0 when no reply came: no connection, a time-out or a reply that is too large.
    int status = 0;
    std::string text;
    /// Empty only when the status is one of success.
    std::string error;

    bool WasReached() const { return status != 0; }
};

/// Every request answers exactly once, in a later frame.
class Http {
public:
    /// Sent in this order, percent-encoded.
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(const HttpReply&)>;

    static constexpr std::chrono::milliseconds kUsualTimeout = std::chrono::seconds(10);

    virtual ~Http() = default;

    /// On the reports' port, a request carries the game's token.
    virtual void Get(ServerPath path, const Fields& query, std::chrono::milliseconds timeout, Callback done) = 0;
    /// On the game's port, the request carries the backend's login; on the reports' port, the game's token.
    virtual void PostForm(ServerPath path, const Fields& form, Callback done) = 0;

    /// Fetches a picture of limited size from an http(s) address, for `SpriteFromPicture`. Any failure gives no bytes.
    virtual void DownloadImage(std::string_view url, std::function<void(const std::string& bytes)> done) = 0;
};

}  // namespace engine
