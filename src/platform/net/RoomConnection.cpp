/*
 * Finds a room server and holds the socket to it. `Dial` tries all candidate regions at once, and
 * the first to answer `Hello` with `Welcome` becomes `socket` while the other attempts are
 * dropped. `Close` keeps the old socket as `departing` until the server confirms the leave or the
 * socket ends, and an `Open` in the meantime waits for that. So `departing` never exists beside
 * `socket` or an attempt.
 */
#include "platform/net/RoomConnection.h"

#include <QTimer>
#include <algorithm>
#include <string_view>

#include "engine/Log.h"
#include "engine/scene/World.h"
#include "platform/net/TextSocket.h"

namespace platform {

using namespace protocol::rooms;

namespace {

// Replaces the usual silence limit on a departing socket, because the next `Open` cannot dial
// until that socket is done.
constexpr std::chrono::seconds kDepartureLimit{2};

template <class Message>
bool Is(const std::string& text) {
    const auto message = DecodeFromServer(text);
    return message && std::holds_alternative<Message>(*message);
}

/// Whether the text's tag is that of a call, which is all the server passes on as another member wrote it. Everything
/// else the server writes itself.
bool IsTaggedCall(std::string_view text) {
    // `find_first_not_of` gives `npos` for a text of blanks alone. `min` then removes just the
    // whole text, since removing more than its size is undefined.
    const auto skipBlanks = [&] { text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r"), text.size())); };
    skipBlanks();
    if (!text.starts_with('[')) return false;
    text.remove_prefix(1);
    skipBlanks();
    return text.starts_with(R"("call")");
}

bool IsAnswer(const ServerMessage& message) {
    return std::holds_alternative<Joined>(message) || std::holds_alternative<Refused>(message) ||
           std::holds_alternative<Left>(message);
}

}  // namespace

RoomConnection::RoomConnection() : keepAlive(std::make_unique<QTimer>()) {
    keepAlive->callOnTimeout([this] {
        // A paused game plays no turns. Falling silent, as a suspended phone would, frees the others from waiting.
        if (!engine::World::Current().IsPaused()) Send(Ping{});
    });
}

RoomConnection::~RoomConnection() = default;

void RoomConnection::Open(Regions newCandidates, std::string newLoginToken, Handlers newHandlers) {
    candidates = std::move(newCandidates);
    loginToken = std::move(newLoginToken);
    handlers = std::move(newHandlers);
    awaitedAnswer.emplace();
    if (!departing) Dial();
}

void RoomConnection::Send(const ClientMessage& message) {
    // Without a socket the message is dropped, not queued.
    if (socket) socket->Send(EncodeForServer(message));
}

void RoomConnection::Ask(const ClientMessage& request) {
    if (socket) awaitedAnswer.emplace();
    Send(request);
}

void RoomConnection::Close() {
    awaitedAnswer.reset();
    // Also cancels an `Open` that is still waiting for `departing`: `finish` then finds nothing to
    // dial.
    candidates.clear();
    attempts.clear();
    keepAlive->stop();
    if (!socket) return;

    Send(Leave{});
    departing = std::move(socket);
    const auto finish = [this] {
        departing.reset();
        Dial();
    };
    const auto finishIfLeft = [finish](const std::string& text) {
        if (Is<Left>(text)) finish();
    };
    departing->SetSilenceLimit(kDepartureLimit);
    departing->SetHandlers({.received = finishIfLeft, .ended = [finish](TextSocket::End) { finish(); }});
}

void RoomConnection::Dial() {
    for (const auto& candidate : std::exchange(candidates, {})) {
        const std::string& region = candidate.first;
        // Looks the socket up by region, since the handlers are made before it is.
        const auto greet = [this, region] { attempts.at(region)->Send(EncodeForServer(Hello{loginToken})); };
        const auto takeIfWelcome = [this, region](const std::string& text) {
            if (Is<Welcome>(text)) OnWelcome(region);
        };
        const auto giveUp = [this, region](TextSocket::End) {
            attempts.erase(region);
            // A region that fails does not end the search while others are still trying.
            if (attempts.empty()) OnEnded();
        };
        attempts[region] = std::make_unique<TextSocket>(candidate.second + std::string(kPath), kSilenceLimit,
                                                        TextSocket::Handlers{greet, takeIfWelcome, giveUp});
    }
}

// Takes `region` by value: it comes from a closure in the socket's old handlers, which
// `SetHandlers` replaces before `opened` needs the name.
void RoomConnection::OnWelcome(std::string region) {
    socket = std::move(attempts.at(region));
    attempts.clear();
    const auto passOn = [this](const std::string& text) {
        auto message = DecodeFromServer(text);
        if (!message) {
            // A call that another member wrote badly costs only itself, not the match. Anything else that cannot be
            // read leaves this end unsure of the room, so it starts again: reconnecting and joining anew.
            if (!IsTaggedCall(text)) {
                engine::Log::Warning("Left the room server after a message of {} bytes that cannot be read",
                                     text.size());
                return OnEnded();
            }
            engine::Log::Warning("Skipped a call of {} bytes from the room server that cannot be read", text.size());
            return;
        }
        if (IsAnswer(*message)) awaitedAnswer.reset();
        // A `Pong` answers the pings of `keepAlive` and says nothing of the room, so it stops
        // here.
        if (!std::holds_alternative<Pong>(*message)) handlers.received(std::move(*message));
    };
    socket->SetHandlers({.received = passOn, .ended = [this](TextSocket::End) { OnEnded(); }});
    keepAlive->start(kPingInterval);
    awaitedAnswer.reset();
    handlers.opened(region);
}

void RoomConnection::OnEnded() {
    keepAlive->stop();
    socket.reset();
    awaitedAnswer.reset();
    // Comes last, when the socket is gone: a `Close` made in reply then has nothing to leave and
    // no departure to wait for.
    handlers.ended();
}

}  // namespace platform
