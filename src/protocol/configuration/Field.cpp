/*
 * Reads JSON values together with their place in the document. Each step down, by member or by
 * entry, makes a new Field with a longer path, and the readers at the end convert and check the
 * value. Failures are thrown as a base::JsonError with that path.
 */
#include "protocol/configuration/Field.h"

#include <cmath>

#include <fmt/format.h>

namespace protocol {
namespace {

// A bound equal to the limit counts as not given: Int(1) yields " of at least 1", and Int() yields
// nothing.
std::string DescribeRange(double min, double max, double limit) {
    if (max < limit) return fmt::format(" from {} to {}", min, max);
    return min > -limit ? fmt::format(" of at least {}", min) : "";
}

}  // namespace

Field::Field(base::JsonView value, std::string path) : value(value), path(std::move(path)) {}

// Errors from the JSON view are thrown anew with this field's path.
template <class Reader>
auto Field::Located(Reader read) const {
    try {
        return read();
    } catch (const base::JsonError& error) {
        Fail(error.what());
    }
}

Field Field::operator[](std::string_view key) const {
    auto member = Optional(key);
    // Names the member's path, not the parent's. A null member ends here too, since Optional
    // treats it as absent.
    if (!member) throw base::JsonError("is missing", PathOf(key));
    return std::move(*member);
}

std::optional<Field> Field::Optional(std::string_view key) const {
    const auto member = Located([&] { return value.Find(key); });
    if (!member || member->IsNull()) return std::nullopt;
    return Field(*member, PathOf(key));
}

std::vector<Field> Field::Items(size_t minCount, size_t maxCount) const {
    const size_t count = Located([&] { return value.Size(); });
    if (count < minCount) Fail(fmt::format("expected at least {} entries", minCount));
    if (count > maxCount) Fail(fmt::format("expected at most {} entries", maxCount));
    std::vector<Field> items;
    for (size_t i = 0; i < count; ++i) items.emplace_back(value.At(i), fmt::format("{}[{}]", path, i));
    return items;
}

// Read as a double, so that 3.5 or a number too large for int is refused here with the range in
// the message; after the check the cast cannot overflow.
int Field::Int(int min, int max) const {
    const double number = Located([&] { return value.Double(); });
    if (number != std::trunc(number) || number < min || number > max) {
        Fail("expected a whole number" + DescribeRange(min, max, kMaxInt));
    }
    return static_cast<int>(number);
}

double Field::Number(double min, double max) const {
    const double number = Located([&] { return value.Double(); });
    if (number < min || number > max) Fail("expected a number" + DescribeRange(min, max, kMaxNumber));
    return number;
}

bool Field::Bool() const {
    return Located([&] { return value.Bool(); });
}

std::string Field::Text() const {
    return Located([&] { return value.String(); });
}

void Field::Require(bool holds, std::string_view problem) const {
    if (!holds) Fail(problem);
}

void Field::Fail(std::string_view problem) const {
    throw base::JsonError(std::string(problem), path);
}

std::string Field::PathOf(std::string_view key) const {
    // The root has an empty path, so its members get no leading dot.
    return fmt::format("{}{}{}", path, path.empty() ? "" : ".", key);
}

}  // namespace protocol
