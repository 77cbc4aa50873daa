#pragma once

#include <span>

#include "game/ai/behaviour/BaseBehaviourProfile.h"
#include "game/ai/behaviour/Difficulty.h"

namespace game::ai {

struct AIBehaviourDifficultyProfiles {
    BehaviourProfileMode behaviourProfileMode = BehaviourProfileMode::EASY;
    std::vector<Shared<BaseBehaviourProfile>> aiProfiles;
};
BOOST_DESCRIBE_STRUCT(AIBehaviourDifficultyProfiles, (), (behaviourProfileMode, aiProfiles))

struct AIBehavioursProfilesInfo {
    /// Easiest first.
    std::vector<AIBehaviourDifficultyProfiles> aIBehaviourDifficultyProfiles;
    OfflineAIGameModeType gameModeOfProfiles = OfflineAIGameModeType::AI;
};
BOOST_DESCRIBE_STRUCT(AIBehavioursProfilesInfo, (), (aIBehaviourDifficultyProfiles, gameModeOfProfiles))

/// Which profile plays when. What it does not list falls to the default profile.
struct AIProfiles {
    static const AIProfiles& Get();

    /// A new draw among that difficulty's profiles, unless `BotAssigner` forces one.
    const BaseBehaviourProfile& GetBehaviourProfile(BehaviourProfileMode difficulty, OfflineAIGameModeType mode) const;
    /// For an opponent presented as online. The index may come from another player.
    const BaseBehaviourProfile& GetAIBehaviourProfile(int botIndex) const;
    /// Among the online profiles, from the weakest (0) to the strongest (1).
    const BaseBehaviourProfile& GetAIBehaviourProfile(float rank) const;
    std::span<const AIBehaviourDifficultyProfiles> DifficultiesOf(OfflineAIGameModeType mode) const;

    std::vector<AIBehavioursProfilesInfo> aIBehavioursProfilesInfos;
    /// Weakest first.
    std::vector<Shared<BaseBehaviourProfile>> aiProfilesForOnlineBots;
    Shared<BaseBehaviourProfile> behaviourProfileOfDefaultAI;
};
BOOST_DESCRIBE_STRUCT(AIProfiles, (), (aIBehavioursProfilesInfos, aiProfilesForOnlineBots, behaviourProfileOfDefaultAI))

}  // namespace game::ai
