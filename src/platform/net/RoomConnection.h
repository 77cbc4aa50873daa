#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/PendingWork.h"
#include "protocol/RoomMessages.h"

class QTimer;

namespace platform {

class TextSocket;

/// The line to a room server: it finds the quickest region, logs in and keeps the line alive. Handlers run in Qt's
/// event loop, not in a frame.
class RoomConnection {
public:
    /// The address of each region's server, such as "ws://host:4000".
    using Regions = std::map<std::string, std::string>;

    struct Handlers {
        std::function<void(const std::string& region)> opened;
        /// Every message that can be read; one that cannot is skipped.
        std::function<void(protocol::rooms::ServerMessage)> received;
        std::function<void()> ended;
    };

    RoomConnection();
    ~RoomConnection();

    /// Tries all of `candidates` at once and keeps the first that lets the player in.
    void Open(Regions candidates, std::string loginToken, Handlers handlers);
    void Send(const protocol::rooms::ClientMessage& message);
    /// Sends a request to enter or leave a room, which the server always answers.
    void Ask(const protocol::rooms::ClientMessage& request);
    /// Calls no handler.
    void Close();

private:
    void Dial();
    void OnWelcome(std::string region);
    void OnEnded();

    Regions candidates;
    std::string loginToken;
    Handlers handlers;
    std::map<std::string, std::unique_ptr<TextSocket>> attempts;
    std::unique_ptr<TextSocket> socket;
    /// The last connection, until the server confirms that it is out of its room. The next one waits for that, or it
    /// could overtake the leave and find its own user still there.
    std::unique_ptr<TextSocket> departing;
    std::unique_ptr<QTimer> keepAlive;
    std::optional<PendingWork> awaitedAnswer;
};

}  // namespace platform
