#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace server {

/// The client at the far end of a WebSocket. Neither call reaches back into the conversation before it returns, so a
/// service may send while it walks its members.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void Send(std::string text) = 0;
    /// Sends what is queued, then ends the connection. Nothing more is received.
    virtual void Close() = 0;
};

/// One service's side of one WebSocket. It is destroyed when the connection ends, for whatever reason.
class Conversation {
public:
    virtual ~Conversation() = default;

    virtual void OnMessage(std::string_view text) = 0;
    /// Called at SocketLimits::heartbeat.
    virtual void OnHeartbeat() {}
};

/// A client that exceeds any of these is dropped.
struct SocketLimits {
    std::chrono::milliseconds silence{};
    std::chrono::milliseconds heartbeat{};
    size_t messageBytes = 0;
    size_t queuedBytes = 0;
    /// A message costs one point, and one more for each whole kilobyte.
    double pointsPerSecond = 0;
    double burstPoints = 0;
};

}  // namespace server
