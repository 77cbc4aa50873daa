#include "protocol/Texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace protocol {
namespace {

using Range = std::pair<char32_t, char32_t>;

constexpr char32_t kNotUtf8 = 0xFFFD;

/// Embeddings, overrides and isolates. The marks U+200E and U+200F change only the characters beside them.
constexpr std::array kDirectionChanges{Range{0x202A, 0x202E}, Range{0x2066, 0x2069}};

/// Blanks, and what draws nothing: joiners, marks of direction, fillers, selectors of variants, tags.
constexpr std::array kInvisible{
    Range{0x0020, 0x0020}, Range{0x00A0, 0x00A0},   Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},
    Range{0x061C, 0x061C}, Range{0x115F, 0x1160},   Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},
    Range{0x2000, 0x200F}, Range{0x2028, 0x202F},   Range{0x205F, 0x206F},   Range{0x2800, 0x2800},
    Range{0x3000, 0x3000}, Range{0x3164, 0x3164},   Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},
    Range{0xFFA0, 0xFFA0}, Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};

template <size_t N>
bool IsIn(const std::array<Range, N>& ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](const Range& range) { return c >= range.first && c <= range.second; });
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    // A continuation, or the start of an overlong form.
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

/// The character that begins at `at`, which then moves past it. A byte that begins no character in UTF-8 is one of
/// its own, which shows as a replacement.
char32_t NextCharacter(std::string_view utf8, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
    const std::uint8_t lead = byte(at);
    const size_t length = SequenceLength(lead);
    if (length == 1) return utf8[at++];
    const bool isWhole = length > 0 && at + length <= utf8.size() &&
                         std::ranges::all_of(utf8.substr(at + 1, length - 1),
                                             [](char c) { return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80; });
    if (!isWhole) {
        ++at;
        return kNotUtf8;
    }
    char32_t c = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        if (IsControl(NextCharacter(text, at))) return true;
    }
    return false;
}

bool IsShowableName(std::string_view utf8) {
    bool shows = false;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCharacter(utf8, at);
        if (IsControl(c) || IsIn(kDirectionChanges, c)) return false;
        shows = shows || !IsIn(kInvisible, c);
    }
    return shows;
}

}  // namespace protocol
