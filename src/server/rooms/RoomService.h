#pragma once

#include <memory>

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

    /// `peer` must outlive the conversation; the service need not.
    std::shared_ptr<Conversation> Open(Peer& peer);

    size_t RoomCount() const;

private:
    class Visitor;
    struct Shared;

    std::shared_ptr<Shared> shared;
};

}  // namespace server
