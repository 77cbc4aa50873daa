#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The client at the far end of a WebSocket. No call reaches back into the conversation before it returns, so a
/// service may send while it walks its members. Send and Relay may come from any thread, the rest only from the one
/// that delivers the peer's messages.
class Peer {
public:
    using Clock = std::chrono::steady_clock;
    using Dispatcher = std::function<void(std::function<void()>)>;

    virtual ~Peer() = default;

    virtual void Send(std::string text) = 0;
    /// Queues what the server writes on behalf of `origin`, another client or this one, for a message of its that the
    /// server read at `readAt` (for the figures of the relay), once MayPass has allowed it.
    virtual void Pass(std::string text, const Peer& /*origin*/, std::optional<Clock::time_point> /*readAt*/ = {}) {
        Send(std::move(text));
    }
    /// Whether this client may have `bytes` more waiting of what the server writes on behalf of `origin`: false where
    /// that would leave more of them than one sender may have, or fill the queue, and this client has taken some of
    /// what was written to it within the silence limit. The sender is then at fault, and not this client.
    virtual bool MayPass(size_t /*bytes*/, const Peer& /*origin*/) const { return true; }
    /// Charges the client, for the message now being delivered, with `copies` of `bytes` each that the server writes
    /// for it, besides those charged for it already, where together they cost more than reading the message did.
    /// False, and the connection is dropped, when that passes its allowance.
    virtual bool ChargeCopies(size_t /*bytes*/, size_t /*copies*/) { return true; }
    /// When the message now being delivered came off the connection.
    virtual Clock::time_point ReadAt() const { return Clock::now(); }
    /// Moves this connection to the thread of `other`, once the messages already read have been handled, so that the
    /// members of a room share one. The conversation is called on that thread from then on.
    virtual void MoveBeside(Peer& /*other*/) {}
    /// Sends what is queued, then ends the connection. Nothing more is received.
    virtual void Close() = 0;
    /// Hands tasks to the thread that delivers this peer's messages. It stays usable after the peer has gone.
    virtual Dispatcher Home() {
        return [](std::function<void()> task) { task(); };
    }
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
    /// What another client may have waiting here of what the server writes on its behalf; 0 for all of queuedBytes.
    size_t queuedBytesPerSender = 0;
    /// A message costs one point, and one more for each whole kilobyte; each frame of it before its last, one more.
    double pointsPerSecond = 0;
    double burstPoints = 0;
};

}  // namespace server
