#pragma once

#include <boost/describe/class.hpp>

namespace game::core {

struct TwoVTwoDataModel {
    /// Every seat's turn length in seconds, whatever its striker.
    float twoVTwoTurnTime = 0;
};
BOOST_DESCRIBE_STRUCT(TwoVTwoDataModel, (), (twoVTwoTurnTime))

}  // namespace game::core
