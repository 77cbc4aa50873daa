#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// The game's one generator. A seed gives the same draws on every machine, so it is never used for secrets.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

/// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();

}  // namespace engine::Random
