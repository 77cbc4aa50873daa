#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/core/Enums.h"
#include "game/core/Values.h"
#include "game/core/player/SkillShotPlayerData.h"

namespace game::challenge {

/// The kind of shot being offered or played.
enum class LuckyShotChallengeType { NONE, SKILL_SHOT, PLATINUM_SHOT };

/// The free shot's cool-down.
struct SkillShotData {
    /// Minutes of server time from one free shot to the next.
    int freeSkillShotResetTime = 240;
};
BOOST_DESCRIBE_STRUCT(SkillShotData, (), (freeSkillShotResetTime))

/// What one ring pays. Only coins and gems are paid out; cards are shown and pay nothing.
struct BaseLuckyShotReward {
    core::RewardType rewardType = core::RewardType::COINS;
    int amountOfReward = 0;
};
BOOST_DESCRIBE_STRUCT(BaseLuckyShotReward, (), (rewardType, amountOfReward))

/// The configuration's part for Lucky Shot; it comes whole or not at all.
struct SkillShotServerData {
    /// Hands the three records to the manager.
    void SetSkillShotServerData() const;

    SkillShotData skillShotDataModel;
    /// One entry a ring, from the inside out.
    std::vector<BaseLuckyShotReward> skillShotRewards;
    std::vector<BaseLuckyShotReward> platinumShotRewards;
};
BOOST_DESCRIBE_STRUCT(SkillShotServerData, (), (skillShotDataModel, skillShotRewards, platinumShotRewards))

/// One layout: where the striker, the queen and the coins stand, and where the rings lie.
struct LuckyShotChallengeData {
    core::Vector strikerPos;
    /// The queen's place first, then coin k of the board's slots for entry k.
    std::vector<core::Vector> puckPositions;
    core::Vector mainTargetPos;
};
BOOST_DESCRIBE_STRUCT(LuckyShotChallengeData, (), (strikerPos, puckPositions, mainTargetPos))

/// The built-in values, which the configuration may replace in part.
struct LuckyShotSettings {
    SkillShotServerData serverData;
    std::vector<LuckyShotChallengeData> luckyShotChallengeDatas;
    /// A new player's part.
    core::SkillShotPlayerData skillShotPlayerData;
    /// The ring radii in board units, from the inside out.
    std::vector<float> radious;

    static const LuckyShotSettings& Get();
};
BOOST_DESCRIBE_STRUCT(LuckyShotSettings, (), (serverData, luckyShotChallengeDatas, skillShotPlayerData, radious))

}  // namespace game::challenge
