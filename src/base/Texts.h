#pragma once

#include <string>
#include <string_view>

// What a text that the server keeps may hold, what a name that others are shown must, and how the game shows a name
// that another player chose: one reading of UTF-8 for all three.

namespace base {

/// No overlong form, surrogate, code point above U+10FFFF or cut-off sequence.
bool IsUtf8(std::string_view text);

/// Well-formed UTF-8, with no overlong form, surrogate, code point above U+10FFFF or cut-off sequence, and no control
/// character: none below U+0020, no DEL and nothing from U+0080 to U+009F.
bool IsPlainText(std::string_view text);

/// A name as other players see it: plain text, no embedding, override or isolate of direction (which would turn what
/// follows around, "Ann" and an override before "LIVE" showing as "AnnEVIL"), no noncharacter, no separator of lines
/// or paragraphs (U+2028, U+2029), no combining mark before the first character that shows, which it would have
/// nothing to sit on, and at least one character that shows, so more than blanks, zero-width characters and fillers.
bool IsShowableName(std::string_view utf8);

/// A name that another player chose, fit to show whatever it holds: without its control characters, changes of
/// direction, noncharacters, separators and marks with nothing to sit on, with U+FFFD for each byte that is not UTF-8,
/// and `neutral` in its place when nothing in it would show.
std::string ShowableName(std::string_view name, std::string_view neutral);

/// `name` between U+2068 and U+2069, for a sentence that holds it: a name in one direction then cannot reorder a
/// sentence in the other.
std::string IsolatedName(std::string_view name);

}  // namespace base
