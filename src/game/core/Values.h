#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::core {

/// The rounding of everything that travels between devices or feeds the next physics step.
struct RoundValueHelper {
    /// To three decimals, in double precision, with exact halves going to the even neighbour.
    static float GetRoundedValue(float value) { return static_cast<float>(std::rint(double{value} * 1000) / 1000); }
    static Vec2 GetRoundedValue(Vec2 value) { return {GetRoundedValue(value.x), GetRoundedValue(value.y)}; }
};

/// A point rounded to three decimals.
struct Vector {
    Vector() = default;
    Vector(float x, float y) : x(RoundValueHelper::GetRoundedValue(x)), y(RoundValueHelper::GetRoundedValue(y)) {}
    explicit Vector(Vec2 position) : Vector(position.x, position.y) {}

    Vec2 GetVector3() const { return {x, y}; }

    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(Vector, (), (x, y))

/// An inclusive range from `x` to `y`.
struct VectorInt {
    int x = 0;
    int y = 0;
};
BOOST_DESCRIBE_STRUCT(VectorInt, (), (x, y))

/// From `x` to `y`.
struct Range {
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(Range, (), (x, y))

/// One of a striker's stats, from 1 to 10.
struct StateValue {
    StateType stateType = StateType::POWER;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(StateValue, (), (stateType, value))

}  // namespace game::core
