#pragma once

#include <boost/describe/class.hpp>

namespace game::board {

/// The gem prices of the aim help: the first paid use of a match, the factor after each, and the ceiling.
struct AimAssistDataModel {
    int baseAimAssistCost = 5;
    int aimAssistMultiplier = 2;
    int aimAssistMaxCost = 40;
};
BOOST_DESCRIBE_STRUCT(AimAssistDataModel, (), (baseAimAssistCost, aimAssistMultiplier, aimAssistMaxCost))

}  // namespace game::board
