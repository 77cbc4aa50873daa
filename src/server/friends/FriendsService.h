#pragma once

#include <memory>

#include "server/sockets/Conversation.h"
#include "server/sockets/Identity.h"

namespace server {

/// The socket.io server (version 4, WebSocket transport, main namespace) in front of the FriendsHub. A client logs in
/// with its backend session token as `auth.token`. Not thread-safe.
class FriendsService {
public:
    static const SocketLimits kLimits;

    explicit FriendsService(Identify identify);

    /// `peer` must outlive the conversation; the service need not.
    std::shared_ptr<Conversation> Open(Peer& peer);

private:
    class Visitor;
    struct Shared;

    std::shared_ptr<Shared> shared;
};

}  // namespace server
