/*
 * Turns room messages into JSON texts and back. Encoding visits the variant and writes the tag and
 * the described fields of the type it holds; decoding parses the text, then tries the variant's
 * types in turn until one has the tag. StampCall is a second path for calls alone: it walks over
 * the text and copies the fields without building a Call. It must accept nothing that the decoder
 * would refuse, so a change to the fields of Call or to the decoder's rules has to be matched
 * there.
 */
#include "protocol/RoomMessages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>

#include "base/Json.h"

// Argument-dependent lookup can only find these through the reader and the writer, as Value is a standard type.
namespace base {

// The JSON type alone tells the two kinds apart: 5 becomes an int and "5" a string. Whatever is
// not a string is read as a whole number in the range of int.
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
    // A type without fields is sent as its tag alone, so a Ping becomes ["ping"].
    if constexpr (!std::is_empty_v<Message>) base::Write(writer, message);
    writer.Close(']');
    return writer.Take();
}

// Walks the variant's types by index at compile time and ends with nothing for an unknown tag. The
// first type with the tag wins, so tags must differ within one variant. Call stands first in both
// variants and is found with one comparison.
template <class Variant, size_t index = 0>
std::optional<Variant> DecodeTagged(std::string_view tag, base::JsonView envelope) {
    if constexpr (index == std::variant_size_v<Variant>) {
        return std::nullopt;
    } else {
        using Message = std::variant_alternative_t<index, Variant>;
        if (tag != Message::kTag) return DecodeTagged<Variant, index + 1>(tag, envelope);
        Message message;
        if constexpr (!std::is_empty_v<Message>) {
            // A type with fields needs exactly two elements, the tag and the object. Fewer would
            // leave nothing to read at index 1.
            if (envelope.Size() != 2) return std::nullopt;
            base::Read(envelope.At(1), message);
        }
        return Variant(std::move(message));
    }
}

template <class Variant>
std::optional<Variant> Decode(std::string_view text) {
    // Parsing and reading the fields both happen in here, so a JsonError from either comes out as
    // no message.
    try {
        const base::JsonDocument document(text);
        // Every number here is a whole one, and is passed on as it was written: 2e9 is not written as one, and would
        // be written out again at more than three times its length.
        if (document.Root().Size() == 0 || document.Root().HasRealNumbers()) return std::nullopt;
        return DecodeTagged<Variant>(document.Root().At(0).String(), document.Root());
    } catch (const base::JsonError&) {
        return std::nullopt;
    }
}

/// Reads the plain form of JSON that the writer makes, and gives up on anything else. A read that fails may have taken
/// part of a token, so a failure gives up on the whole text: nothing else may be tried from where it stopped.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : text(text) {}

    size_t Position() {
        SkipBlanks();
        return at;
    }

    // A failed Take moves past blanks only, so a caller may try another token next, as for the ']'
    // of an empty list.
    bool Take(char token) {
        SkipBlanks();
        if (at == text.size() || text[at] != token) return false;
        ++at;
        return true;
    }

    /// The next byte after blanks, or 0 at the end.
    char Peek() { return Position() == text.size() ? '\0' : text[at]; }

    bool TakeWord(std::string_view word) {
        SkipBlanks();
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    // Returns the bytes between the quotes with their escapes as written, which is enough to copy
    // a value or compare a key.
    std::optional<std::string_view> String() {
        if (!Take('"')) return std::nullopt;
        const size_t start = at;
        for (; at < text.size(); ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            // The length is worked out before the step past the closing quote: for "ab" at the
            // start of the text, start is 1 and at is 3, which gives 2 bytes and leaves at on 4.
            if (byte == '"') return text.substr(start, at++ - start);
            if (byte < 0x20 || byte >= 0x7F) return std::nullopt;
            if (byte == '\\') {
                if (++at == text.size() || std::string_view(R"("\/bfnrt)").find(text[at]) == std::string_view::npos) {
                    return std::nullopt;
                }
            }
        }
        return std::nullopt;
    }

    bool Integer() {
        SkipBlanks();
        const size_t start = at;
        if (at < text.size() && text[at] == '-') ++at;
        const size_t digits = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        // JSON allows no leading zeros: 0 and -0 pass, but in -05 the first digit is 0 and another
        // follows, so it is refused.
        const bool isPlain = at > digits && (text[digits] != '0' || at == digits + 1);
        if (!isPlain || (at < text.size() && std::string_view(".eE").find(text[at]) != std::string_view::npos)) {
            return false;
        }
        int number = 0;
        // Checks the range, as a call holds ints: 2147483647 passes and 2147483648 gives an error.
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + at, number);
        return error == std::errc{} && end == text.data() + at;
    }

    bool IsAtEnd() { return Position() == text.size(); }

private:
    void SkipBlanks() {
        while (at < text.size() && std::string_view(" \t\n\r").find(text[at]) != std::string_view::npos) ++at;
    }

    std::string_view text;
    size_t at = 0;
};

// Takes a flat list of strings and whole numbers. After a comma a value must follow, so [1,]
// fails, and so does a list inside the list.
bool ReadPlainArguments(PlainReader& reader) {
    if (!reader.Take('[')) return false;
    if (reader.Take(']')) return true;
    do {
        const bool isRead = reader.Peek() == '"' ? reader.String().has_value() : reader.Integer();
        if (!isRead) return false;
    } while (reader.Take(','));
    return reader.Take(']');
}

}  // namespace

std::optional<std::string> StampCall(std::string_view text, int sender) {
    PlainReader reader(text);
    if (!reader.Take('[') || !reader.TakeWord(R"("call")") || !reader.Take(',') || !reader.Take('{')) {
        return std::nullopt;
    }
    std::string stamped(R"(["call",{)");
    unsigned seen = 0;
    // An object without fields passes too, and the result then holds the sender alone.
    if (!reader.Take('}')) {
        do {
            const size_t start = reader.Position();
            const auto key = reader.String();
            if (!key || !reader.Take(':')) return std::nullopt;
            const std::array<std::string_view, 4> keys{"objectId", "name", "arguments", "sender"};
            const auto index = std::ranges::find(keys, *key) - keys.begin();
            // One bit for each key: objectId 1, name 2, arguments 4, sender 8. An unknown key gets
            // index 4, one past the end, and is refused, as is a key whose bit is already set.
            const unsigned bit = 1u << index;
            if (index == std::ssize(keys) || (seen & bit) != 0) return std::nullopt;
            seen |= bit;
            const bool isRead = *key == "name"        ? reader.String().has_value()
                                : *key == "arguments" ? ReadPlainArguments(reader)
                                                      : reader.Integer();
            if (!isRead) return std::nullopt;
            // The client's own sender has to be a proper number but is not copied. In a do loop,
            // continue goes on to the condition, so the comma after it is still taken.
            if (*key == "sender") continue;
            if (stamped.back() != '{') stamped += ',';
            // Copies the key and its value as one piece, up to the next token, so blanks between
            // or after them stay as they came.
            stamped.append(text.substr(start, reader.Position() - start));
        } while (reader.Take(','));
        if (!reader.Take('}')) return std::nullopt;
    }
    if (!reader.Take(']') || !reader.IsAtEnd()) return std::nullopt;
    // With sender 3, ["call",{"sender":9,"name":"a"}] becomes ["call",{"name":"a","sender":3}].
    // The comma is left out when no other field was copied, or the result would not be JSON.
    if (stamped.back() != '{') stamped += ',';
    stamped += R"("sender":)";
    stamped += std::to_string(sender);
    stamped += "}]";
    return stamped;
}

std::string EncodeForServer(const ClientMessage& message) {
    return std::visit([](const auto& held) { return EncodeMessage(held); }, message);
}

std::string EncodeForClient(const ServerMessage& message) {
    return std::visit([](const auto& held) { return EncodeMessage(held); }, message);
}

// The two decoders differ only in their variant: "ping" is read here and not from a server, and
// "pong" the other way round.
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
