// A call as the room server passes it on: the short way, which stamps the text as it stands, must give the others just
// what the decoder's way gives them, and only for text that the decoder takes as a call.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "protocol/RoomMessages.h"

using namespace protocol::rooms;

namespace {

constexpr int kSender = 7;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto decoded = DecodeFromClient(text);
    const Call* call = decoded ? std::get_if<Call>(&*decoded) : nullptr;
    const auto stamped = StampCall(text, kSender);
    if (call == nullptr) {
        // The decoder drops such a sender, so nothing may be passed on.
        if (stamped) std::abort();
        return 0;
    }
    Call expected = *call;
    expected.sender = kSender;
    const std::string relayed = EncodeForClient(expected);
    if (stamped) {
        const auto heard = DecodeFromServer(*stamped);
        if (!heard || !std::holds_alternative<Call>(*heard) || EncodeForClient(*heard) != relayed) std::abort();
    }
    // The call written as the game writes it goes the short way, byte for byte as the decoder's way would pass it on.
    const auto again = StampCall(EncodeForServer(*call), kSender);
    if (again ? *again != relayed : IsPlain(*call)) std::abort();
    return 0;
}
