#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "base/Json.h"

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};

/// As JSON a colour is "#RRGGBB" or "#RRGGBBAA".
void ReadJson(base::JsonView json, Color& color);
void WriteJson(base::JsonWriter& writer, const Color& color);

struct Rect {
    Vec2 origin{0};
    Vec2 size{0};
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - 2 * Dot(direction, normal) * normal;
}

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

/// The unsigned angle in degrees, 0 to 180; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);

/// Counter-clockwise degrees, -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);

/// The x axis turned counter-clockwise. Quarter turns are exact, so the four sides of a board mirror bit for bit.
Vec2 UnitVector(float degrees);

/// `v` turned by the angle of the unit vector `turn`.
inline Vec2 Rotated(Vec2 v, Vec2 turn) {
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    return Rotated(v, UnitVector(degrees));
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

}  // namespace engine

namespace glm {

/// As JSON a vector is {"x": ..., "y": ...}; further keys are ignored.
void ReadJson(base::JsonView json, vec2& vector);
void WriteJson(base::JsonWriter& writer, const vec2& vector);

}  // namespace glm
