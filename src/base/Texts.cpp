#include "base/Texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace base {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

/// What a byte that begins no well-formed character reads as.
constexpr char32_t kIllFormed = 0x110000;
constexpr std::string_view kReplacement = "\uFFFD";

/// Embeddings, overrides and isolates. The marks U+200E and U+200F change only the characters beside them.
constexpr std::array kDirectionChanges{Range{0x202A, 0x202E}, Range{0x2066, 0x2069}};

/// What draws nothing: Unicode's White_Space and Default_Ignorable_Code_Point (blanks, joiners, marks of direction,
/// fillers, selectors of variants, tags), and beside them the blank braille pattern and the format controls of
/// interlinear annotation and of Egyptian hieroglyphs. Sorted, and apart from one another.
constexpr std::array kInvisible{
    Range{0x0009, 0x000D},   Range{0x0020, 0x0020},   Range{0x0085, 0x0085},   Range{0x00A0, 0x00A0},
    Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},   Range{0x061C, 0x061C},   Range{0x115F, 0x1160},
    Range{0x1680, 0x1680},   Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},   Range{0x2000, 0x200F},
    Range{0x2028, 0x202F},   Range{0x205F, 0x206F},   Range{0x2800, 0x2800},   Range{0x3000, 0x3000},
    Range{0x3164, 0x3164},   Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},   Range{0xFFA0, 0xFFA0},
    Range{0xFFF0, 0xFFFB},   Range{0x13430, 0x1343F}, Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A},
    Range{0xE0000, 0xE0FFF},
};
static_assert(std::ranges::adjacent_find(kInvisible, [](const Range& a, const Range& b) {
                  return a.first > a.last || a.last + 1 >= b.first;
              }) == kInvisible.end());

template <size_t N>
bool IsIn(const std::array<Range, N>& ranges, char32_t c) {
    const auto after = std::ranges::upper_bound(ranges, c, {}, &Range::first);
    return after != ranges.begin() && c <= std::prev(after)->last;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// Leaves out what must not be shown, or what makes a name seem other than it is.
bool IsHidden(char32_t c) {
    return IsControl(c) || IsIn(kDirectionChanges, c);
}

/// The character that begins at `at`, which then moves past it; kIllFormed, one byte further on, unless the bytes
/// there are the shortest form of a character: no overlong form, no surrogate, nothing above U+10FFFF.
char32_t NextCharacter(std::string_view utf8, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return utf8[at++];
    const size_t length = lead >= 0xC0 && lead < 0xE0   ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    bool isWhole = length > 0 && at + length <= utf8.size();
    char32_t c = lead & (0x7F >> length);
    for (size_t i = 1; isWhole && i < length; ++i) {
        isWhole = (byte(at + i) & 0xC0) == 0x80;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    if (!isWhole || c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kIllFormed;
    }
    at += length;
    return c;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        if (NextCharacter(text, at) == kIllFormed) return false;
    }
    return true;
}

bool IsPlainText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const char32_t c = NextCharacter(text, at);
        if (c == kIllFormed || IsControl(c)) return false;
    }
    return true;
}

bool IsShowableName(std::string_view utf8) {
    bool shows = false;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCharacter(utf8, at);
        if (c == kIllFormed || IsHidden(c)) return false;
        shows = shows || !IsIn(kInvisible, c);
    }
    return shows;
}

std::string ShowableName(std::string_view name, std::string_view neutral) {
    std::string shown;
    bool shows = false;
    for (size_t at = 0; at < name.size();) {
        const size_t from = at;
        const char32_t c = NextCharacter(name, at);
        if (c == kIllFormed) {
            shown += kReplacement;
            shows = true;
        } else if (!IsHidden(c)) {
            shown += name.substr(from, at - from);
            shows = shows || !IsIn(kInvisible, c);
        }
    }
    return shows ? shown : std::string(neutral);
}

std::string IsolatedName(std::string_view name) {
    return "\u2068" + std::string(name) + "\u2069";
}

}  // namespace base
