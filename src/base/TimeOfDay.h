/*
 * Splits a clock time at its colons and folds the fields into seconds, refusing a field that is
 * empty, not a number or out of range.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "base/Strings.h"

namespace base {

/// "HH:mm" or "HH:mm:ss" as the time since midnight.
inline std::optional<std::chrono::seconds> ParseTimeOfDay(std::string_view text) {
    std::vector<std::string> fields = Split(text, ':');
    if (fields.size() == 2) fields.emplace_back("0");
    if (fields.size() != 3) return std::nullopt;
    unsigned total = 0;
    for (size_t index = 0; index < fields.size(); ++index) {
        const auto value = ParseNumber<unsigned>(fields[index]);
        if (!value || *value >= (index == 0 ? 24u : 60u)) return std::nullopt;
        // "07:30" gains a "0" and runs 7, 450, 27000.
        total = total * 60 + *value;
    }
    return std::chrono::seconds(total);
}

}  // namespace base
