#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// A WebSocket for text that gives up on a silent server. Handlers run in Qt's event loop, between frames and never
/// inside a call to this class; they may destroy it. Destroying it closes the connection and calls no handler.
class TextSocket {
public:
    enum class End { Closed, TimedOut };

    struct Handlers {
        std::function<void()> opened;
        std::function<void(const std::string&)> received;
        /// At most once, also for a connection that never opened.
        std::function<void(End)> ended;
    };

    TextSocket(const std::string& url, std::chrono::milliseconds silenceLimit, Handlers handlers);
    ~TextSocket();

    /// Written to the network before it returns, as the process may be suspended right after.
    void Send(const std::string& text);
    void SetHandlers(Handlers handlers);
    /// Counts from now.
    void SetSilenceLimit(std::chrono::milliseconds limit);

private:
    class Connection;
    struct CloseAndDeleteLater {
        void operator()(Connection* connection) const;
    };

    std::unique_ptr<Connection, CloseAndDeleteLater> connection;
};

}  // namespace platform
