/*
 * Converts between int and base-62 text, most significant digit first, so "10" is 1 * 62 + 0 = 62.
 */
#include "game/online/record/BaseConvertor.h"

#include <limits>

namespace game::online {

std::optional<int> BaseConvertor::BaseToInt(std::string_view digits) {
    size_t value = 0;
    for (const char digit : digits) {
        const size_t digitValue = kBaseChars.find(digit);
        if (digitValue == kBaseChars.npos) return std::nullopt;
        value = value * kBaseChars.size() + digitValue;
        // Tested after every digit, so value is within int range before the next multiplication.
        // Empty text gives 0.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string BaseConvertor::IntToBase(unsigned value) {
    const char last = kBaseChars[value % kBaseChars.size()];
    return value < kBaseChars.size() ? std::string(1, last) : IntToBase(value / kBaseChars.size()) + last;
}

}  // namespace game::online
