#pragma once

#include <functional>
#include <memory>

#include "server/sockets/Conversation.h"

namespace server {

struct Upgrade;

using OpenConversation = std::function<std::shared_ptr<Conversation>(Peer&)>;

/// Completes the handshake and runs a conversation over the connection until one side ends it or a limit is passed.
void AcceptWebSocket(Upgrade&& upgrade, const SocketLimits& limits, OpenConversation open);

}  // namespace server
