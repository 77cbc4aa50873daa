/*
 * Keeps the stats as a list and raises them one point at a time.
 */
#include "game/economy/catalogue/StrikerStats.h"

namespace game::economy {

using core::StateType;
using core::StateValue;

// The order matters: `ValueOf` uses the type as an index, and limits are compared position by
// position.
StrikerStats StrikerStats::Of(int power, int aimLength, int time) {
    return {{{StateType::POWER, power}, {StateType::AIM_LENGTH, aimLength}, {StateType::TIME_OF_SHOT, time}}};
}

int StrikerStats::Sum() const {
    int sum = 0;
    for (const StateValue& stat : stateValues) sum += stat.value;
    return sum;
}

const StateValue* StrikerStats::GetMinimumValuedState(const std::vector<StateValue>& limits) const {
    const StateValue* lowest = nullptr;
    for (size_t i = 0; i < stateValues.size(); ++i) {
        const StateValue& stat = stateValues[i];
        if (stat.value < limits.at(i).value && (!lowest || stat.value < lowest->value)) lowest = &stat;
    }
    return lowest;
}

bool StrikerStats::RaiseTowards(const StrikerStats& limits) {
    const StateValue* lowest = GetMinimumValuedState(limits.stateValues);
    // The pointer found is to a constant, so its offset is used to reach the writable element.
    if (lowest) ++stateValues[lowest - stateValues.data()].value;
    return lowest != nullptr;
}

}  // namespace game::economy
