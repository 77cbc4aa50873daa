#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/sockets/Conversation.h"

namespace server {

/// A client of a service with no socket in between. Destroying it is the end of its connection.
class RecordingPeer : public Peer {
public:
    /// `opening` is what the service's Open takes besides the peer, such as where the client connects from.
    explicit RecordingPeer(auto& service, const auto&... opening) : conversation(service.Open(*this, opening...)) {}

    void Send(std::string text) override { received.push_back(std::move(text)); }
    void Close() override { isClosed = true; }

    void Say(std::string_view text) { conversation->OnMessage(text); }
    void Drop() { conversation.reset(); }
    /// What has arrived since the last call.
    std::vector<std::string> Heard() { return std::exchange(received, {}); }
    bool IsClosed() const { return isClosed; }

private:
    std::vector<std::string> received;
    bool isClosed = false;
    std::shared_ptr<Conversation> conversation;
};

}  // namespace server
