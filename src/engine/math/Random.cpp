#include "engine/math/Random.h"

#include <random>

namespace engine::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, hence the arithmetic below.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float Value() {
    return static_cast<float>(generator() >> 40) * 0x1p-24f;
}

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return radius * UnitVector(Range(0.0f, 360.0f));
}

}  // namespace engine::Random
