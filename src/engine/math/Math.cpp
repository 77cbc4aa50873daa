/*
 * Converts colours and vectors to and from JSON, and works out angles, unit vectors and bounded
 * steps in the plane. Angles are in degrees at the interface and in radians only inside.
 */
#include "engine/math/Math.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {

void ReadJson(base::JsonView json, Color& color) {
    const std::string& text = json.String();
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    const bool hasAlpha = text.size() == 9;
    // The size is tested before any character is read, and parsing must reach the end, so
    // "#12G456" fails at the G.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, value, 16).ptr != end) {
        throw base::JsonError("expected #RRGGBB or #RRGGBBAA");
    }
    // With alpha, the lowest byte is split off: #FF000080 gives red FF0000 and alpha 128/255.
    color = hasAlpha ? Color::Hex(value >> 8, float(value & 0xFF) / 255) : Color::Hex(value);
}

void WriteJson(base::JsonWriter& writer, const Color& color) {
    // Unclamped, a channel of 1.5 would print as 17F and break the two-digit layout.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    writer.String(fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
}

float Angle(Vec2 from, Vec2 to) {
    const float lengths = std::sqrt(Dot(from, from) * Dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return static_cast<float>(std::acos(double(std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f)))) * kRadiansToDegrees;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) * kRadiansToDegrees;
}

Vec2 UnitVector(float degrees) {
    // Brings the angle into -180 to 180, so 270 becomes -90 and takes the exact branch to (0, -1).
    const float turned = std::remainder(degrees, 360.0f);
    if (turned == 0) return {1, 0};
    if (std::abs(turned) == 90) return {0, turned / 90};
    if (std::abs(turned) == 180) return {-1, 0};
    const double radians = turned * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

}  // namespace engine

namespace glm {
namespace {

struct Coordinates {
    float x = 0, y = 0;
};
BOOST_DESCRIBE_STRUCT(Coordinates, (), (x, y))

}  // namespace

void ReadJson(base::JsonView json, vec2& vector) {
    Coordinates coordinates;
    base::Read(json, coordinates);
    vector = {coordinates.x, coordinates.y};
}

void WriteJson(base::JsonWriter& writer, const vec2& vector) {
    base::Write(writer, Coordinates{vector.x, vector.y});
}

}  // namespace glm
