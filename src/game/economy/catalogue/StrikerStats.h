#pragma once

#include "game/core/Values.h"

namespace game::economy {

/// Power, aim length and turn time, in this order, each from 1 to 10.
struct StrikerStats {
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 10;

    static StrikerStats Of(int power, int aimLength, int time);

    int ValueOf(core::StateType type) const { return stateValues.at(static_cast<size_t>(type)).value; }
    int Sum() const;

    /// The stat to raise next: the lowest that is below its limit, the earliest of equals. Null when there is none.
    const core::StateValue* GetMinimumValuedState(const std::vector<core::StateValue>& limits) const;
    /// Adds one to that stat, if there is one.
    bool RaiseTowards(const StrikerStats& limits);

    std::vector<core::StateValue> stateValues;
};
BOOST_DESCRIBE_STRUCT(StrikerStats, (), (stateValues))

}  // namespace game::economy
