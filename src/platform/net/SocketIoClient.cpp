/*
 * Keeps a socket.io connection open from Connect until Close, and dials again after each failure.
 * Packets arrive in Qt's event loop, while events for the game are posted to a frame. Admission
 * therefore has two steps: `isAdmitted` is set when the server accepts, `isAnnounced` when the
 * game is about to be told. Until the second, Emit queues its messages.
 */
#include "platform/net/SocketIoClient.h"

#include <QRandomGenerator>
#include <QTimer>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "platform/net/TextSocket.h"
#include "protocol/SocketIo.h"

namespace platform {

using namespace protocol::socketio;
using std::chrono::milliseconds;

namespace {

constexpr milliseconds kConnectLimit{10'000};
constexpr milliseconds kMaxSilenceLimit{120'000};
constexpr int kRetryStepMilliseconds = 500;
constexpr int kMaxRetrySteps = 10;
constexpr size_t kMaxUnsent = 16;

/// Spread out, so that a restarted server is not met by all of its clients at once.
milliseconds RetryDelay(int failures) {
    const int least = kRetryStepMilliseconds * std::min(failures, kMaxRetrySteps);
    return milliseconds(QRandomGenerator::global()->bounded(least, 2 * least));
}

}  // namespace

SocketIoClient::SocketIoClient(const std::string& server, std::function<std::string()> loginToken)
    : url(fmt::format("{}{}?{}", server, kPath, kQuery)),
      loginToken(std::move(loginToken)),
      retryTimer(std::make_unique<QTimer>()) {
    retryTimer->setSingleShot(true);
    retryTimer->callOnTimeout([this] {
        PostEvent("reconnecting");
        Dial();
    });
}

SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::Connect() {
    // A second Connect does nothing, even while a retry is waiting.
    if (!std::exchange(isWanted, true)) Dial();
}

// Stops the retry timer, which would otherwise dial again. The new `timesClosed` cancels events
// that were posted but have not yet run.
void SocketIoClient::Close() {
    if (isAdmitted) socket->Send(Encode({.type = PacketType::Disconnect}));
    socket.reset();
    dialling.reset();
    retryTimer->stop();
    unsent.clear();
    isWanted = isAdmitted = isAnnounced = false;
    failures = 0;
    ++timesClosed;
}

void SocketIoClient::Emit(const std::string& event, const std::string& json) {
    if (!isWanted) return;
    std::string text = Encode({.type = PacketType::Event, .payload = json, .event = event});
    if (isAnnounced) return socket->Send(text);
    // The seventeenth message pushes out the oldest, so the queue holds the latest 16.
    if (unsent.size() == kMaxUnsent) unsent.pop_front();
    unsent.push_back(std::move(text));
}

void SocketIoClient::Dial() {
    dialling.emplace();
    const auto received = [this](const std::string& text) {
        if (const auto packet = Decode(text); packet && packet->space == kMainNamespace) OnPacket(*packet);
    };
    const auto ended = [this](TextSocket::End end) {
        Retry(end == TextSocket::End::TimedOut ? "connect_timeout" : "connect_error");
    };
    socket =
        std::make_unique<TextSocket>(url, kConnectLimit, TextSocket::Handlers{.received = received, .ended = ended});
}

void SocketIoClient::OnPacket(const Packet& packet) {
    switch (packet.type) {
        case PacketType::Open: {
            const std::optional<Handshake> handshake = ReadHandshake(packet);
            if (!handshake) return Retry("connect_error");
            // A server that pings every 25 s and allows 20 s for the answer gives a limit of 45 s.
            // Extreme values are held between 10 and 120 s.
            const auto limit = milliseconds(handshake->pingInterval) + milliseconds(handshake->pingTimeout);
            socket->SetSilenceLimit(std::clamp(limit, kConnectLimit, kMaxSilenceLimit));
            // The token is asked for at each handshake, so a reconnection uses the login of that
            // moment.
            return socket->Send(Encode(ConnectPacket(loginToken())));
        }
        case PacketType::Ping: return socket->Send(Encode({.type = PacketType::Pong, .payload = packet.payload}));
        case PacketType::Connect: return OnAdmitted();
        case PacketType::Event: return PostEvent(packet.event, packet.payload);
        case PacketType::Close:
        case PacketType::Disconnect:
        case PacketType::ConnectError: return Retry("connect_error");
        case PacketType::Pong:
        case PacketType::Other: return;
    }
}

void SocketIoClient::OnAdmitted() {
    isAdmitted = true;
    dialling.reset();
    if (std::exchange(failures, 0) > 0) PostEvent("reconnect");
    Post([this] {
        // The connection may have failed since this was posted; then `isAdmitted` is false again
        // and the queue stays for the next one.
        isAnnounced = isAdmitted;
        Raise("connect");
        // A handler of "connect" may have called Close, which leaves no socket to send on.
        if (!isAnnounced) return;
        for (const std::string& text : std::exchange(unsent, {})) socket->Send(text);
    });
}

// The event depends on `isAdmitted`, so it is chosen before the flag is cleared. `unsent` is kept
// and goes out after the next admission.
void SocketIoClient::Retry(const std::string& failureEvent) {
    PostEvent(isAdmitted ? "disconnect" : failureEvent);
    socket.reset();
    dialling.reset();
    isAdmitted = isAnnounced = false;
    retryTimer->start(RetryDelay(++failures));
}

void SocketIoClient::Post(engine::Action action) {
    engine::World::Current().Post(Guard([this, closedBefore = timesClosed, action = std::move(action)] {
        // A count and not a flag: after Close and a new Connect within one frame, `isWanted` is
        // true again, yet the old events must not run.
        if (closedBefore == timesClosed) action();
    }));
}

void SocketIoClient::PostEvent(std::string event, std::string json) {
    Post([this, event = std::move(event), json = std::move(json)] { Raise(event, json); });
}

}  // namespace platform
