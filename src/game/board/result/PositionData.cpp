/*
 * Converts one piece's place to text and back; ToString adds the separator but Parse rejects it,
 * so a stream must be split first.
 */
#include "game/board/result/PositionData.h"

#include <charconv>

namespace game::board {
namespace {

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Reading stops at the first character that does not fit, so "1.5x" fails on the stop test.
    // The last test is for "inf" and "nan", which from_chars accepts for floats.
    return error == std::errc() && stop == end && std::isfinite(number);
}

}  // namespace

std::optional<PositionData> PositionData::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    // Without a colon this search starts at npos and finds nothing, so testing comma alone covers
    // both marks. In "3:1.23,-0.50" they stand at 1 and 6, leaving four characters for newX.
    const size_t comma = text.find(',', colon);
    PositionData data;
    const bool isValid = comma != text.npos && ReadWhole(text.substr(0, colon), data.id) &&
                         ReadWhole(text.substr(colon + 1, comma - colon - 1), data.newX) &&
                         ReadWhole(text.substr(comma + 1), data.newY);
    return isValid ? std::optional(data) : std::nullopt;
}

std::string PositionData::ToString() const {
    return fmt::format("{}:{:.2f},{:.2f}{}", id, newX, newY, SEPARATOR);
}

}  // namespace game::board
