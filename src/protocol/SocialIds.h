#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace protocol {

/// A social id is this many decimal digits. The length is fixed so that two of them, joined, name one pair only.
inline constexpr size_t kSocialIdLength = 16;

inline bool IsSocialId(std::string_view text) {
    return text.size() == kSocialIdLength && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The challenger and the challenged, if this is the name of a friend match's room.
inline std::optional<std::pair<std::string_view, std::string_view>> FriendsOfRoom(std::string_view roomName) {
    if (roomName.size() != 2 * kSocialIdLength) return std::nullopt;
    const std::pair halves(roomName.substr(0, kSocialIdLength), roomName.substr(kSocialIdLength));
    if (!IsSocialId(halves.first) || !IsSocialId(halves.second)) return std::nullopt;
    return halves;
}

}  // namespace protocol
