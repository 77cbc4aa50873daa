/*
 * Splits, replaces in and compares text byte by byte.
 */
#include "base/Strings.h"

#include <algorithm>
#include <cctype>

namespace base {

// "a,,b," gives "a", "", "b" and "", and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string text, std::string_view find, std::string_view replacement) {
    // An empty pattern matches everywhere, so the loop would never end.
    if (find.empty()) return text;
    // Resumes after the replacement, so turning "a" into "aa" ends.
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size())) {
        text.replace(at, find.size(), replacement);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // std::tolower is undefined for negative values, hence unsigned char.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace base
