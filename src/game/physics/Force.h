/*
 * Adds and subtracts forces as vectors but stores them as magnitude and direction, so opposite
 * forces of 5 and 3 leave 2 along the larger.
 */
#pragma once

#include "game/Game.h"

namespace game::physics {

struct Force {
    static Force FromVector(Vec2 vector) { return {Length(vector), Normalized(vector)}; }
    Vec2 ToVector() const { return magnitude * direction; }

    friend Force operator+(Force a, Force b) { return FromVector(a.ToVector() + b.ToVector()); }
    friend Force operator-(Force a, Force b) { return FromVector(a.ToVector() - b.ToVector()); }

    float magnitude = 0;
    /// A unit vector, or zero.
    Vec2 direction{0};
};

}  // namespace game::physics
