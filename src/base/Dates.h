#pragma once

#include <ctime>
#include <optional>
#include <string>

#include <fmt/chrono.h>

namespace base {

/// "dd-MM-yyyy HH:mm:ss": the one form in which the game and its server write a date with its time of day.
inline std::string FormatDate(const std::tm& fields) {
    return fmt::format("{:%d-%m-%Y %H:%M:%S}", fields);
}

/// The fields of a whole text in that form; none for any other text. A day that its month lacks is not caught here.
inline std::optional<std::tm> ParseDateFields(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%d-%m-%Y %H:%M:%S", &fields);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return fields;
}

}  // namespace base
