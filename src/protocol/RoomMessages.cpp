#include "protocol/RoomMessages.h"

#include <climits>

#include "base/Json.h"

// Argument-dependent lookup can only find these through the reader and the writer, as Value is a standard type.
namespace base {

static void ReadJson(JsonView json, protocol::rooms::Value& value) {
    if (json.IsString()) {
        value = json.String();
    } else {
        value = static_cast<int>(json.Integer(INT_MIN, INT_MAX));
    }
}

// A template, or every int and string would convert to a Value and come here too.
static void WriteJson(JsonWriter& writer, const std::same_as<protocol::rooms::Value> auto& value) {
    std::visit([&](const auto& held) { Write(writer, held); }, value);
}

}  // namespace base

namespace protocol::rooms {

BOOST_DESCRIBE_STRUCT(Member, (), (number, nickname, properties))
BOOST_DESCRIBE_STRUCT(Object, (), (id, templateName, owner))
BOOST_DESCRIBE_STRUCT(Hello, (), (token))
BOOST_DESCRIBE_STRUCT(Create, (), (nickname, name, lobby, isOpen, isVisible, limit, properties))
BOOST_DESCRIBE_STRUCT(Join, (), (nickname, name))
BOOST_DESCRIBE_STRUCT(JoinRandom, (), (nickname, lobby, limit, filter))
BOOST_DESCRIBE_STRUCT(MemberUpdate, (), (number, properties))
BOOST_DESCRIBE_STRUCT(RoomUpdate, (), (properties))
BOOST_DESCRIBE_STRUCT(Flags, (), (isOpen, isVisible))
BOOST_DESCRIBE_STRUCT(Master, (), (number))
BOOST_DESCRIBE_STRUCT(Instantiate, (), (object))
BOOST_DESCRIBE_STRUCT(Call, (), (objectId, name, arguments, sender))
BOOST_DESCRIBE_STRUCT(Refused, (), (code))
BOOST_DESCRIBE_STRUCT(Joined, (), (name, isOpen, isVisible, limit, properties, number, master, members, objects))
BOOST_DESCRIBE_STRUCT(MemberEntered, (), (member))
BOOST_DESCRIBE_STRUCT(MemberLeft, (), (number, master))

namespace {

template <class Message>
std::string EncodeMessage(const Message& message) {
    base::JsonWriter writer;
    writer.Open('[');
    writer.String(Message::kTag);
    if constexpr (!std::is_empty_v<Message>) base::Write(writer, message);
    writer.Close(']');
    return writer.Take();
}

template <class Variant, size_t index = 0>
std::optional<Variant> DecodeTagged(std::string_view tag, base::JsonView envelope) {
    if constexpr (index == std::variant_size_v<Variant>) {
        return std::nullopt;
    } else {
        using Message = std::variant_alternative_t<index, Variant>;
        if (tag != Message::kTag) return DecodeTagged<Variant, index + 1>(tag, envelope);
        Message message;
        if constexpr (!std::is_empty_v<Message>) {
            if (envelope.Size() != 2) return std::nullopt;
            base::Read(envelope.At(1), message);
        }
        return Variant(std::move(message));
    }
}

template <class Variant>
std::optional<Variant> Decode(std::string_view text) {
    try {
        const base::JsonDocument document(text);
        if (document.Root().Size() == 0) return std::nullopt;
        return DecodeTagged<Variant>(document.Root().At(0).String(), document.Root());
    } catch (const base::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string EncodeForServer(const ClientMessage& message) {
    return std::visit([](const auto& held) { return EncodeMessage(held); }, message);
}

std::string EncodeForClient(const ServerMessage& message) {
    return std::visit([](const auto& held) { return EncodeMessage(held); }, message);
}

std::optional<ClientMessage> DecodeFromClient(std::string_view text) {
    return Decode<ClientMessage>(text);
}

std::optional<ServerMessage> DecodeFromServer(std::string_view text) {
    return Decode<ServerMessage>(text);
}

void Merge(Properties& properties, const Properties& changes) {
    for (const auto& [key, value] : changes) properties.insert_or_assign(key, value);
}

}  // namespace protocol::rooms
