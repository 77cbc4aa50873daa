/*
 * Checks names and passwords by length in characters. CanBeSocialName is the looser rule, and
 * IsValidSocialName adds to it, so a name that passes the second always passes the first.
 */
#include "protocol/SocialOperations.h"

#include <algorithm>

#include "base/Texts.h"

namespace protocol {
namespace {

constexpr int kMinNameLength = 3;
constexpr int kMaxNameLength = 20;
constexpr int kMinPasswordLength = 8;
constexpr int kMaxPasswordLength = 128;

bool HasLength(std::string_view utf8, int min, int max) {
    // Counts each byte that does not continue a UTF-8 character: "Zoë" has 4 bytes but counts as
    // 3, just enough for a name.
    const auto characters = std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    return characters >= min && characters <= max;
}

}  // namespace

bool IsValidSocialName(std::string_view name) {
    return CanBeSocialName(name) && base::IsShowableName(name) && !name.starts_with(' ') && !name.ends_with(' ');
}

bool CanBeSocialName(std::string_view name) {
    // Names were always refused these, so none that is stored holds one.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    return HasLength(name, kMinNameLength, kMaxNameLength) && std::ranges::none_of(name, isControl);
}

bool IsValidSocialPassword(std::string_view password) {
    return HasLength(password, kMinPasswordLength, kMaxPasswordLength);
}

}  // namespace protocol
