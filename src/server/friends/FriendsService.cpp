/*
 * Speaks the socket.io protocol with each peer and passes its events to one hub that the
 * conversations share. A conversation sends its open packet at once, then takes a single connect
 * packet, whose token goes to the identify callback. Events reach the hub only after that callback
 * has given an identity. Conversations own the shared state jointly with the service, so they go
 * on working after the service is gone.
 */
#include "server/friends/FriendsService.h"

#include <utility>

#include "protocol/SocketIo.h"
#include "server/friends/FriendsHub.h"

namespace server {

using namespace protocol::socketio;

namespace {

constexpr std::chrono::milliseconds kPingInterval = std::chrono::seconds(10);
constexpr std::chrono::milliseconds kPingTimeout = std::chrono::seconds(10);
constexpr int kMaxPayload = 32 * 1024;

}  // namespace

// A live client answers each ping, so it may be silent for one interval plus the time to answer:
// 10 s + 10 s = 20 s.
const SocketLimits FriendsService::kLimits{.silence = kPingInterval + kPingTimeout,
                                           .heartbeat = kPingInterval,
                                           .messageBytes = kMaxPayload,
                                           .queuedBytes = 256 * 1024,
                                           .pointsPerSecond = 5,
                                           .burstPoints = 100};

struct FriendsService::Shared {
    Identify identify;
    FriendsHub hub;
    std::uint64_t lastSessionId = 0;
};

class FriendsService::Visitor : public Conversation, public std::enable_shared_from_this<Visitor> {
public:
    Visitor(std::shared_ptr<Shared> service, Peer& peer) : service(std::move(service)), peer(peer) {
        Send(OpenPacket({.sid = NewSessionId(),
                         .pingInterval = static_cast<int>(kPingInterval.count()),
                         .pingTimeout = static_cast<int>(kPingTimeout.count()),
                         .maxPayload = kMaxPayload}));
    }

    // Uses `peer`, which must therefore still exist here. The hub hears nothing of a visitor who
    // never logged in.
    ~Visitor() override {
        if (user) service->hub.OnGone(peer, *user);
    }

    // The first heartbeat is also the deadline for logging in: a peer without an identity by then
    // is closed, not pinged.
    void OnHeartbeat() override { user ? Send({.type = PacketType::Ping}) : peer.Close(); }

    void OnMessage(std::string_view text) override {
        const std::optional<Packet> packet = Decode(text);
        if (!packet) return peer.Close();
        if (packet->space != kMainNamespace) {
            if (packet->type == PacketType::Connect) Send(ConnectErrorPacket("Invalid namespace", packet->space));
            return;
        }
        switch (packet->type) {
            case PacketType::Connect: return LogIn(ReadToken(*packet));
            case PacketType::Event:
                // An event sent while the identity is still being looked up closes the connection
                // too.
                return user ? service->hub.OnEvent(peer, *user, packet->event, packet->payload) : peer.Close();
            case PacketType::Close:
            case PacketType::Disconnect: return peer.Close();
            default: return;
        }
    }

private:
    void LogIn(const std::string& token) {
        if (std::exchange(hasAskedToConnect, true)) return peer.Close();
        // The answer may come after the visitor is gone. The weak pointer drops it then, and does
        // not keep the visitor alive meanwhile.
        service->identify(token, [weak = weak_from_this()](std::optional<Identity> identity) {
            if (const auto self = weak.lock()) self->OnIdentified(std::move(identity));
        });
    }

    void OnIdentified(std::optional<Identity> identity) {
        user = std::move(identity);
        if (user) return Send(ConnectedPacket(NewSessionId()));
        Send(ConnectErrorPacket("Not signed in", std::string(kMainNamespace)));
        peer.Close();
    }

    /// Without the polling transport nothing can be reached by session id, so it need not be secret.
    std::string NewSessionId() { return std::to_string(++service->lastSessionId); }

    void Send(const Packet& packet) { peer.Send(Encode(packet)); }

    std::shared_ptr<Shared> service;
    Peer& peer;
    std::optional<Identity> user;
    bool hasAskedToConnect = false;
};

FriendsService::FriendsService(Identify identify) : shared(std::make_shared<Shared>(Shared{std::move(identify), {}})) {}

std::shared_ptr<Conversation> FriendsService::Open(Peer& peer) {
    return std::make_shared<Visitor>(shared, peer);
}

}  // namespace server
