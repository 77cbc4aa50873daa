#pragma once

#include <functional>
#include <memory>

#include "server/sockets/Conversation.h"

namespace boost::asio {
class io_context;
}

namespace server {

struct Upgrade;

using OpenConversation = std::function<std::shared_ptr<Conversation>(Peer&)>;

/// Completes the handshake and runs a conversation over the connection until one side ends it or a limit is passed.
/// The connection lives on `home` from then on, and its conversation is called only there.
void AcceptWebSocket(Upgrade&& upgrade, const SocketLimits& limits, OpenConversation open,
                     boost::asio::io_context& home);

}  // namespace server
