#pragma once

#include <string_view>

// What a text that the server keeps may hold, and what a name that others are shown must.

namespace protocol {

/// Below U+0020, DEL, or U+0080 to U+009F as UTF-8. Bytes that are not UTF-8 are read one by one.
bool HasControlCharacter(std::string_view text);

/// A name as other players see it: no control character, no embedding, override or isolate of direction (which would
/// turn what follows around, "Ann" and an override before "LIVE" showing as "AnnEVIL"), and at least one character
/// that shows, so more than blanks, zero-width characters and fillers.
bool IsShowableName(std::string_view utf8);

}  // namespace protocol
