/*
 * Reads JSON through nlohmann::json, turning malformed text or a value of the wrong kind into a
 * JsonError, and writes it by appending to a string. JsonDocument owns the parsed tree and a
 * JsonView only points into it, so no view may outlive its document. On the writing side one flag,
 * needsComma, carries the punctuation from call to call.
 */
#include "base/Json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Strings.h"

namespace base {
namespace {

constexpr int kMaxDepth = 64;

void Expect(bool isRightKind, const char* kind) {
    if (!isRightKind) throw JsonError(fmt::format("expected {}", kind));
}

// Bytes that are not UTF-8 come out as U+FFFD; the library's default handler would throw its own
// exception instead of a JsonError.
std::string DumpLeniently(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Real>
std::string FormatReal(Real number) {
    // JSON cannot spell infinity or NaN.
    if (!std::isfinite(number)) return "null";
    std::string text = fmt::format("{}", number);
    // Without a point, "-0" would be read as an integer and lose its sign.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem(problem), path(path) {}

// The path grows from the innermost value outwards: "x", then "2.x", then "points.2.x". Keeping
// the problem apart from what() stops earlier paths from piling up in the message.
JsonError JsonError::Inside(std::string_view keyOrIndex) const {
    return JsonError(problem, fmt::format("{}{}{}", keyOrIndex, path.empty() ? "" : ".", path));
}

bool JsonView::IsNull() const {
    return value->is_null();
}

bool JsonView::IsString() const {
    return value->is_string();
}

bool JsonView::HasRealNumbers() const {
    if (value->is_number_float()) return true;
    if (!value->is_structured()) return false;
    return std::ranges::any_of(*value, [](const nlohmann::json& inner) { return JsonView(inner).HasRealNumbers(); });
}

bool JsonView::Bool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

// Going through Double lets 5.0 and 1e3 pass as whole numbers while 2.5 fails. The limit keeps the
// conversion to 64 bits in range, and the number is then read afresh because a double loses digits
// above 2^53.
std::int64_t JsonView::Integer(std::int64_t min, std::int64_t max) const {
    constexpr double kLimit = 9e18;
    const double approximate = Double();
    Expect(approximate == std::trunc(approximate) && std::abs(approximate) < kLimit, "a whole number");
    const auto number = value->get<std::int64_t>();
    Expect(number >= min && number <= max, "a number in range");
    return number;
}

double JsonView::Double() const {
    Expect(value->is_number(), "a number");
    return value->get<double>();
}

float JsonView::Float() const {
    // A double beyond float's range, such as 1e39, becomes infinity here and is refused.
    const auto number = static_cast<float>(Double());
    Expect(std::isfinite(number), "a number in range");
    return number;
}

const std::string& JsonView::String() const {
    Expect(value->is_string(), "a text");
    return value->get_ref<const std::string&>();
}

size_t JsonView::Size() const {
    Expect(value->is_array(), "a list");
    return value->size();
}

JsonView JsonView::At(size_t index) const {
    Expect(index < Size(), "a longer list");
    return JsonView((*value)[index]);
}

std::optional<JsonView> JsonView::Find(std::string_view key) const {
    Expect(value->is_object(), "an object");
    const auto& members = value->get_ref<const nlohmann::json::object_t&>();
    if (const auto exact = members.find(key); exact != members.end()) return JsonView(exact->second);
    // Members are sorted by key, so without an exact "name", "NAME" wins over "Name".
    for (const auto& [name, member] : members) {
        if (EqualsIgnoringCase(name, key)) return JsonView(member);
    }
    return std::nullopt;
}

std::vector<std::string> JsonView::Keys() const {
    Expect(value->is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : value->items()) keys.push_back(member.key());
    return keys;
}

std::string JsonView::Dump() const {
    return DumpLeniently(*value);
}

JsonDocument::JsonDocument(std::string_view text) {
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        // Throwing from the callback stops the parse at once, and the limit also bounds the
        // recursion in HasRealNumbers.
        Expect(depth <= kMaxDepth, "less nesting");
        return true;
    };
    // With exceptions off, malformed or empty text gives a discarded value, which the next line
    // turns into a JsonError.
    root = std::make_unique<nlohmann::json>(nlohmann::json::parse(text, limitDepth, false));
    Expect(!root->is_discarded(), "well-formed JSON");
}

// Defined here because the header only forward-declares the type that root deletes.
JsonDocument::~JsonDocument() = default;

void JsonWriter::Raw(std::string_view json) {
    if (needsComma) text += ',';
    text += json;
    needsComma = true;
}

void JsonWriter::Integer(std::int64_t number) {
    Raw(fmt::format_int(number).c_str());
}

// Kept apart from the double overload: widened first, 0.1f would be written as
// 0.10000000149011612.
void JsonWriter::Real(float number) {
    Raw(FormatReal(number));
}

void JsonWriter::Real(double number) {
    Raw(FormatReal(number));
}

void JsonWriter::String(std::string_view string) {
    Raw(DumpLeniently(string));
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    text += ':';
    // The value follows its colon directly, with no comma.
    needsComma = false;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Bypasses Raw, which would put a comma before the bracket.
    text += bracket;
    needsComma = true;
}

}  // namespace base
