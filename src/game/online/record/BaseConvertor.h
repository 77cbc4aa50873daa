#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::online {

/// Numbers in base 62.
class BaseConvertor {
public:
    static constexpr std::string_view kBaseChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    BaseConvertor() { SetMaxValue(2); }

    /// Nothing for a text with another character, or one too long for an int.
    static std::optional<int> BaseToInt(std::string_view digits);
    static std::string IntToBase(unsigned value);

    void SetMaxValue(size_t digitCount) { maxValue = BaseToInt(std::string(digitCount, kBaseChars.back())).value(); }
    int MaxValue() const { return maxValue; }

private:
    int maxValue = 0;
};

}  // namespace game::online
