/*
 * Turns packets into the text of a WebSocket message and back. Encode and Decode share one table
 * of prefixes; the small builders and readers deal only with the JSON in the payload, so a login
 * goes through ConnectPacket and Encode on one side, and Decode and ReadToken on the other. Text
 * that cannot be read gives an empty result, not an exception.
 */
#include "protocol/SocketIo.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "base/Json.h"
#include "base/Texts.h"

namespace protocol::socketio {

BOOST_DESCRIBE_STRUCT(Handshake, (), (sid, pingInterval, pingTimeout, maxPayload))

namespace {

struct Prefix {
    std::string_view text;
    PacketType type;
};

// Encode takes the first entry of a type and dereferences it unchecked, so every PacketType needs
// an entry here. No text is the start of another, so Decode can take the first match; a bare "4"
// or "47" matches none and is refused.
constexpr std::array<Prefix, 13> kPrefixes{{
    {"0", PacketType::Open},
    {"1", PacketType::Close},
    {"2", PacketType::Ping},
    {"3", PacketType::Pong},
    {"40", PacketType::Connect},
    {"41", PacketType::Disconnect},
    {"42", PacketType::Event},
    {"44", PacketType::ConnectError},
    {"6", PacketType::Other},
    {"5", PacketType::Other},
    {"43", PacketType::Other},
    {"45", PacketType::Other},
    {"46", PacketType::Other},
}};

struct OpenPayload : Handshake {
    std::vector<std::string> upgrades;
};
BOOST_DESCRIBE_STRUCT(OpenPayload, (Handshake), (upgrades))

struct Auth {
    std::string token;
};
BOOST_DESCRIBE_STRUCT(Auth, (), (token))

std::string ObjectWith(const std::string& key, const std::string& value) {
    return base::ToJson(std::map<std::string, std::string>{{key, value}});
}

/// Longer than any path that a peer names a namespace with; a packet that names a longer one is not read, and so
/// never told back.
constexpr size_t kMaxNamespaceBytes = 64;

/// Empty for a namespace that is too long or holds what is not plain text.
std::string TakeNamespace(std::string_view& text) {
    // A packet that names no namespace belongs to the main one, and its text stays as it is.
    if (!text.starts_with('/')) return std::string(kMainNamespace);
    // "/chat,[1]" gives "/chat" and leaves "[1]". Without a comma the whole rest is the namespace
    // and nothing is left.
    const size_t comma = std::min(text.find(','), text.size());
    const std::string_view space = text.substr(0, comma);
    text.remove_prefix(std::min(comma + 1, text.size()));
    if (space.size() > kMaxNamespaceBytes || !base::IsPlainText(space)) return {};
    return std::string(space);
}

// For `17["move",{"x":1}]` the digits are skipped, "move" becomes the event and `{"x":1}` the
// payload; further arguments are dropped. On false the packet may be half filled, so the caller
// must discard it.
bool ReadEvent(std::string_view text, Packet& packet) {
    const size_t afterAcknowledgementId = text.find_first_not_of("0123456789");
    if (afterAcknowledgementId == std::string_view::npos) return false;
    try {
        const base::JsonDocument document(text.substr(afterAcknowledgementId));
        const base::JsonView list = document.Root();
        if (list.Size() == 0) return false;
        packet.event = list.At(0).String();
        if (list.Size() > 1) packet.payload = list.At(1).Dump();
        return true;
    } catch (const base::JsonError&) {
        return false;
    }
}

}  // namespace

std::string Encode(const Packet& packet) {
    std::string text(std::ranges::find(kPrefixes, packet.type, &Prefix::type)->text);
    // The main namespace is left out, which TakeNamespace reads back as the default.
    if (packet.space != kMainNamespace) text += packet.space + ',';
    if (packet.type != PacketType::Event) return text + packet.payload;
    // Event "move" with payload `{"x":1}` becomes `42["move",{"x":1}]`; with an empty payload the
    // comma goes too, as in `42["move"]`.
    return text + '[' + base::ToJson(packet.event) + (packet.payload.empty() ? "" : ",") + packet.payload + ']';
}

std::optional<Packet> Decode(std::string_view text) {
    // Only a binary frame could bring what is not UTF-8, and none of the packets that are read comes in one.
    if (!base::IsUtf8(text)) return std::nullopt;
    const auto prefix =
        std::ranges::find_if(kPrefixes, [&](const Prefix& each) { return text.starts_with(each.text); });
    if (prefix == kPrefixes.end()) return std::nullopt;
    Packet packet{.type = prefix->type};
    if (packet.type == PacketType::Other) return packet;

    text.remove_prefix(prefix->text.size());
    // Only the socket.io packets inside type 4 can name a namespace. An empty one is
    // TakeNamespace's sign of failure.
    if (prefix->text.starts_with('4')) {
        packet.space = TakeNamespace(text);
        if (packet.space.empty()) return std::nullopt;
    }
    if (packet.type != PacketType::Event) {
        packet.payload = text;
    } else if (!ReadEvent(text, packet)) {
        return std::nullopt;
    }
    return packet;
}

Packet OpenPacket(const Handshake& handshake) {
    return {.type = PacketType::Open, .payload = base::ToJson(OpenPayload{handshake, {}})};
}

std::optional<Handshake> ReadHandshake(const Packet& open) {
    return base::TryFromJson<Handshake>(open.payload);
}

Packet ConnectPacket(const std::string& token) {
    return {.type = PacketType::Connect, .payload = base::ToJson(Auth{token})};
}

std::string ReadToken(const Packet& connect) {
    // A payload that cannot be read gives an empty token, the same as a login that holds an empty
    // one.
    return base::TryFromJson<Auth>(connect.payload).value_or(Auth{}).token;
}

Packet ConnectedPacket(const std::string& sid) {
    return {.type = PacketType::Connect, .payload = ObjectWith("sid", sid)};
}

Packet ConnectErrorPacket(const std::string& message, const std::string& space) {
    return {.type = PacketType::ConnectError, .payload = ObjectWith("message", message), .space = space};
}

}  // namespace protocol::socketio
