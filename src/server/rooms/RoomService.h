#pragma once

#include <memory>
#include <string>

#include "server/sockets/Conversation.h"
#include "server/sockets/Identity.h"

namespace server {

class RoomDirectory;

/// The room service: it keeps membership and relays, and knows nothing of the game. Its connections may live on any
/// number of threads; each conversation is called only on its own.
class RoomService {
public:
    static const SocketLimits kLimits;

    explicit RoomService(Identify identify);

    /// `peer` must outlive the conversation; the service need not. `address` is where the client connects from.
    std::shared_ptr<Conversation> Open(Peer& peer, const std::string& address = {});

    size_t RoomCount() const;

private:
    class Visitor;
    struct Shared;

    std::shared_ptr<Shared> shared;
};

}  // namespace server
