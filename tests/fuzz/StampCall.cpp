// A call as the room server passes it on: the short way, which stamps the text as it stands, must give the others just
// what the decoder's way gives them, and only for text that the decoder takes as a call. The input is the sender's
// number on a line of its own (up to four digits), then the text that the sender wrote.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/RoomMessages.h"

using namespace protocol::rooms;

namespace {

bool IsPrintable(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return byte >= 0x20 && byte < 0x7F; });
}

/// Whether the short way should take the call as the game writes it.
bool IsPlain(const Call& call) {
    return IsPrintable(call.name) && std::ranges::all_of(call.arguments, [](const Value& argument) {
               const auto* text = std::get_if<std::string>(&argument);
               return text == nullptr || IsPrintable(*text);
           });
}

/// One step of JSON as a strict parser meets it, with nothing forgiven: keys as they are spelled, every duplicate,
/// and each value's own kind.
struct Token {
    enum Kind { ArrayStart, ArrayEnd, ObjectStart, ObjectEnd, Key, Text, Integer, Other } kind;
    std::string text;
    std::int64_t integer = 0;
};

class Tokens : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<Token> tokens;

    bool null() override { return Add(Token::Other); }
    bool boolean(bool) override { return Add(Token::Other); }
    bool number_integer(number_integer_t value) override {
        tokens.push_back({.kind = Token::Integer, .integer = value});
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) return Add(Token::Other);
        return number_integer(static_cast<number_integer_t>(value));
    }
    bool number_float(number_float_t, const string_t&) override { return Add(Token::Other); }
    bool string(string_t& value) override { return Add(Token::Text, value); }
    bool binary(binary_t&) override { return Add(Token::Other); }
    bool start_object(std::size_t) override { return Add(Token::ObjectStart); }
    bool key(string_t& value) override { return Add(Token::Key, value); }
    bool end_object() override { return Add(Token::ObjectEnd); }
    bool start_array(std::size_t) override { return Add(Token::ArrayStart); }
    bool end_array() override { return Add(Token::ArrayEnd); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Add(Token::Kind kind, std::string text = {}) {
        tokens.push_back({.kind = kind, .text = std::move(text)});
        return true;
    }
};

/// Whether `relayed` is strict JSON of the form `["call",{…}]` with only the keys of a call, spelled exactly and each
/// at most once, `sender` among them, each holding `expected`'s value in its own kind, and every key left out being
/// one whose value in `expected` is the default.
bool IsStrictly(std::string_view relayed, const Call& expected) {
    Tokens reader;
    if (!nlohmann::json::sax_parse(relayed, &reader)) return false;
    const std::vector<Token>& tokens = reader.tokens;
    size_t at = 0;
    const auto take = [&](Token::Kind kind) {
        return at < tokens.size() && tokens[at].kind == kind ? &tokens[at++] : nullptr;
    };
    const auto takeInteger = [&](std::int64_t value) {
        const Token* token = take(Token::Integer);
        return token != nullptr && token->integer == value;
    };
    const auto takeText = [&](std::string_view value) {
        const Token* token = take(Token::Text);
        return token != nullptr && token->text == value;
    };
    const auto takeArguments = [&] {
        if (take(Token::ArrayStart) == nullptr) return false;
        for (const Value& argument : expected.arguments) {
            const auto* text = std::get_if<std::string>(&argument);
            if (text != nullptr ? !takeText(*text) : !takeInteger(std::get<int>(argument))) return false;
        }
        return take(Token::ArrayEnd) != nullptr;
    };

    if (take(Token::ArrayStart) == nullptr || !takeText(Call::kTag) || take(Token::ObjectStart) == nullptr)
        return false;
    constexpr std::array<std::string_view, 4> kKeys{"objectId", "name", "arguments", "sender"};
    std::array<bool, kKeys.size()> seen{};
    while (const Token* key = take(Token::Key)) {
        const auto index = static_cast<size_t>(std::ranges::find(kKeys, key->text) - kKeys.begin());
        if (index == kKeys.size() || std::exchange(seen[index], true)) return false;
        const bool isSame = index == 0   ? takeInteger(expected.objectId)
                            : index == 1 ? takeText(expected.name)
                            : index == 2 ? takeArguments()
                                         : takeInteger(expected.sender);
        if (!isSame) return false;
    }
    if (take(Token::ObjectEnd) == nullptr || take(Token::ArrayEnd) == nullptr || at != tokens.size()) return false;
    return (seen[0] || expected.objectId == 0) && (seen[1] || expected.name.empty()) &&
           (seen[2] || expected.arguments.empty()) && seen[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd == 0 || lineEnd > 4) return 0;
    unsigned sender = 0;
    const auto [stop, error] = std::from_chars(input.data(), input.data() + lineEnd, sender);
    if (error != std::errc{} || stop != input.data() + lineEnd) return 0;
    const std::string_view text = input.substr(lineEnd + 1);

    const auto decoded = DecodeFromClient(text);
    const Call* call = decoded ? std::get_if<Call>(&*decoded) : nullptr;
    const auto stamped = StampCall(text, static_cast<int>(sender));
    if (call == nullptr) {
        // The decoder drops such a sender, so nothing may be passed on.
        if (stamped) std::abort();
        return 0;
    }
    Call expected = *call;
    expected.sender = static_cast<int>(sender);
    // What the short way passes on says, to a reader that forgives nothing, just what the decoder's way would.
    const std::string relayed = EncodeForClient(expected);
    // And nothing grows on the way, since a sender pays for what it sent: the decoder's way is no longer than what
    // came, but for the stamp and the keys that it writes out even where they were left out.
    constexpr std::string_view kWrittenOut = R"("objectId":0,"name":"","arguments":[],"sender":9999)";
    const size_t most = text.size() + kWrittenOut.size();
    if (relayed.size() > most || (stamped && stamped->size() > most)) std::abort();
    if (!IsStrictly(relayed, expected) || (stamped && !IsStrictly(*stamped, expected))) std::abort();
    // The call written as the game writes it goes the short way, byte for byte as the decoder's way would pass it on.
    const auto again = StampCall(EncodeForServer(*call), static_cast<int>(sender));
    if (again ? *again != relayed : IsPlain(*call)) std::abort();
    return 0;
}
