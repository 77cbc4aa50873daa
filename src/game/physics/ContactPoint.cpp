/*
 * Solves for the two points where the line of a path crosses a circle and picks the one that fits
 * the path best. The result can lie beyond the path's ends, because the roots are not limited to
 * it.
 */
#include "game/physics/ContactPoint.h"

namespace game::physics {
namespace {

constexpr double kNegligible = 1e-7;
constexpr int kSampleIntervals = 20;

Vec2 NearestSampleToRim(Vec2 from, Vec2 to, Vec2 center, float radius) {
    const auto gapOf = [&](Vec2 point) { return std::abs(Distance(point, center) - radius); };
    Vec2 nearest = from;
    float smallestGap = gapOf(from);
    for (int i = 1; i <= kSampleIntervals; ++i) {
        const Vec2 sample = Lerp(from, to, float(i) / kSampleIntervals);
        if (const float gap = gapOf(sample); gap < smallestGap) {
            nearest = sample;
            smallestGap = gap;
        }
    }
    return nearest;
}

}  // namespace

Vec2 GetPointOfIntersection(Vec2 from, Vec2 to, Vec2 center, float radius) {
    const Vec2 path = to - from;
    const Vec2 offset = from - center;
    const float a = Dot(path, path);
    const float b = 2 * Dot(path, offset);
    const float c = Dot(offset, offset) - radius * radius;
    const float determinant = b * b - 4 * a * c;
    // A path shorter than about 0.0003 has no usable direction, and a negative determinant means
    // that the line misses the circle.
    if (a <= kNegligible || determinant < 0) return NearestSampleToRim(from, to, center, radius);
    if (determinant < kNegligible) return from + (-b / (2 * a)) * path;

    const double root = std::sqrt(double{determinant});
    const Vec2 exit = from + static_cast<float>((-b + root) / (2 * a)) * path;
    const Vec2 entry = from + static_cast<float>((-b - root) / (2 * a)) * path;
    // Zero for a point between the ends, otherwise twice the overshoot: on a path from 0 to 4,
    // point 7 gives 7 + 3 - 4 = 6.
    const auto detourVia = [&](Vec2 point) {
        return std::abs(Distance(from, point) + Distance(to, point) - Distance(from, to));
    };
    return detourVia(exit) < detourVia(entry) ? exit : entry;
}

}  // namespace game::physics
