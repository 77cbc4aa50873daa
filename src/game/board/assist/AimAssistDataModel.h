#pragma once

#include <algorithm>
#include <cstdint>

#include <boost/describe/class.hpp>

namespace game::board {

/// The gem prices of the aim help: the first paid use of a match, the factor after each, and the ceiling.
struct AimAssistDataModel {
    /// The price that follows a paid use at `cost`.
    int CostAfter(int cost) const {
        const std::int64_t raised = std::int64_t{cost} * aimAssistMultiplier;
        return static_cast<int>(std::clamp<std::int64_t>(raised, 0, std::max(aimAssistMaxCost, 0)));
    }

    int baseAimAssistCost = 0;
    int aimAssistMultiplier = 1;
    int aimAssistMaxCost = 0;
};
BOOST_DESCRIBE_STRUCT(AimAssistDataModel, (), (baseAimAssistCost, aimAssistMultiplier, aimAssistMaxCost))

}  // namespace game::board
