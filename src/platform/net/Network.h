#pragma once

#include "platform/net/BackendClient.h"
#include "platform/net/RealtimeClient.h"
#include "platform/net/ServerLink.h"
#include "platform/net/SocialClient.h"
#include "platform/net/SocketIoClient.h"
#include "platform/net/WebClient.h"

namespace engine {
class World;
}

namespace platform {

/// The game's clients of one server.
class Network {
public:
    /// `stateFolder` is where this profile keeps what belongs to this server.
    Network(ServerAddress address, const std::string& stateFolder);

    void ProvideTo(engine::World& world);
    /// Sends the outstanding saves. Call it after the world has quit, since that may save, and before it is gone.
    void Finish();

private:
    ServerLink link;
    BackendClient backend;
    WebClient web{link};
    RealtimeClient realtime;
    SocketIoClient friendsSocket;
    SocialClient social;
};

}  // namespace platform
