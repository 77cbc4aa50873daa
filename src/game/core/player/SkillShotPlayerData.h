#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace game::core {

/// Lucky Shot's part of the player record.
struct SkillShotPlayerData {
    /// The server time of the last free shot; empty before the first.
    std::string skillShotPlayTime;
    int numberOfPlatinumShots = 0;
    /// The layout of the last free shot, which paid shots play again.
    int platinumShotChallengeIndex = 0;
    /// The rings' state between paid shots; empty when no pack is running.
    std::string platinumShotTargetInfo;
};
BOOST_DESCRIBE_STRUCT(SkillShotPlayerData, (),
                      (skillShotPlayTime, numberOfPlatinumShots, platinumShotChallengeIndex, platinumShotTargetInfo))

}  // namespace game::core
