#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include "engine/services/FriendsSocket.h"
#include "platform/PendingWork.h"

class QTimer;

namespace protocol::socketio {
struct Packet;
}

namespace platform {

class TextSocket;

/// socket.io version 4 over WebSocket, in the main namespace.
class SocketIoClient final : public engine::FriendsSocket, private engine::Tracked {
public:
    /// `server` is an address such as "ws://host:4000".
    SocketIoClient(const std::string& server, std::function<std::string()> loginToken);
    ~SocketIoClient() override;

    void Connect() override;
    void Close() override;
    bool IsConnected() const override { return isWanted; }
    void Emit(const std::string& event, const std::string& json) override;

private:
    void Dial();
    void OnPacket(const protocol::socketio::Packet& packet);
    void OnAdmitted();
    void Retry(const std::string& failureEvent);
    /// Runs `action` in the next frame, unless Close comes first.
    void Post(engine::Action action);
    void PostEvent(std::string event, std::string json = {});

    const std::string url;
    const std::function<std::string()> loginToken;
    std::unique_ptr<TextSocket> socket;
    std::unique_ptr<QTimer> retryTimer;
    std::optional<PendingWork> dialling;
    std::deque<std::string> unsent;
    bool isWanted = false;
    bool isAdmitted = false;
    /// Admitted, and the game has been told: what it sends from now on need not wait.
    bool isAnnounced = false;
    int failures = 0;
    int timesClosed = 0;
};

}  // namespace platform
