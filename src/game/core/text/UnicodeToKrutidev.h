#pragma once

#include <string>
#include <string_view>

namespace game::core {

/// For a Hindi font in the Kruti Dev 010 encoding, which draws Devanagari glyphs at Latin codes in visual order.
class UnicodeToKrutidev {
public:
    static std::string UnicodeToKrutiDev(std::string_view text);
    static std::u32string ReplaceFirstOccurrence(std::u32string source, std::u32string_view find,
                                                 std::u32string_view replace);
};

}  // namespace game::core
