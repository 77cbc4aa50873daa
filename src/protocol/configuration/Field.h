#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace protocol {

/// A value in the configuration document that knows where it is. Whatever does not hold throws a base::JsonError
/// that names the place, as in "roomData[2].entryFee: expected a whole number from 0 to 1500".
class Field {
public:
    static constexpr int kMaxInt = std::numeric_limits<int>::max();
    static constexpr double kMaxNumber = std::numeric_limits<float>::max();

    explicit Field(base::JsonView value, std::string path = {});

    /// A member that must be there and not be null.
    Field operator[](std::string_view key) const;
    std::optional<Field> Optional(std::string_view key) const;
    std::vector<Field> Items(size_t minCount = 0, size_t maxCount = kMaxInt) const;

    int Int(int min = -kMaxInt, int max = kMaxInt) const;
    double Number(double min = -kMaxNumber, double max = kMaxNumber) const;
    bool Bool() const;
    std::string Text() const;

    void Require(bool holds, std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class Reader>
    auto Located(Reader read) const;
    std::string PathOf(std::string_view key) const;

    base::JsonView value;
    std::string path;
};

}  // namespace protocol
