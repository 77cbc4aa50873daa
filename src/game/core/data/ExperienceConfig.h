#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace game::core {

struct ExperienceDetails {
    std::string name;
    /// The points that complete this level.
    int experience = 0;
};
BOOST_DESCRIBE_STRUCT(ExperienceDetails, (), (name, experience))

struct ExperienceConfig {
    /// Row n describes level n; a new player is at level 1.
    std::vector<ExperienceDetails> experienceDetails;
};
BOOST_DESCRIBE_STRUCT(ExperienceConfig, (), (experienceDetails))

}  // namespace game::core
