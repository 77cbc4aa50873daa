#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text packets of socket.io version 4 over its WebSocket transport: an Engine.IO packet, which for type 4 wraps a
// socket.io packet. See https://socket.io/docs/v4/engine-io-protocol/ and .../socket-io-protocol/.

namespace protocol::socketio {

inline constexpr std::string_view kPath = "/socket.io/";
inline constexpr std::string_view kQuery = "EIO=4&transport=websocket";
inline constexpr std::string_view kMainNamespace = "/";

enum class PacketType {
    Open,
    Close,
    Ping,
    Pong,
    Connect,
    Disconnect,
    Event,
    ConnectError,
    /// Valid, but of no use to us: upgrades, acknowledgements and binary events.
    Other,
};

struct Packet {
    PacketType type = PacketType::Other;
    /// JSON text, or empty. For an event it is the first argument.
    std::string payload;
    std::string event;
    std::string space{kMainNamespace};
};

/// The payload of Open. Times are in milliseconds.
struct Handshake {
    std::string sid;
    int pingInterval = 0;
    int pingTimeout = 0;
    int maxPayload = 0;
};

std::string Encode(const Packet& packet);
/// Nothing for a text that is not UTF-8, not a packet, or names a namespace that is longer than 64 bytes or holds a
/// control character: what cannot be read is not told back either.
std::optional<Packet> Decode(std::string_view text);

Packet OpenPacket(const Handshake& handshake);
std::optional<Handshake> ReadHandshake(const Packet& open);

/// The client's request to enter the main namespace, with its login as `auth.token`.
Packet ConnectPacket(const std::string& token);
std::string ReadToken(const Packet& connect);

Packet ConnectedPacket(const std::string& sid);
Packet ConnectErrorPacket(const std::string& message, const std::string& space);

}  // namespace protocol::socketio
