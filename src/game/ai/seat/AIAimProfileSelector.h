#pragma once

#include "game/ai/behaviour/BaseBehaviourProfile.h"
#include "game/ai/seat/TakeAimProfile.h"

namespace game::ai {

struct WeightRangeOfProfile {
    DifficultyOfShot difficultyOfShot = DifficultyOfShot::DEFAULT;
    Span weightRange;
};
BOOST_DESCRIBE_STRUCT(WeightRangeOfProfile, (), (difficultyOfShot, weightRange))

/// Makes the computer take longer over a harder shot.
struct AIAimProfileSelector {
    static const AIAimProfileSelector& Get();

    const TakeAimProfile& SelectProfileForAimingBasedOnDifficultyOfShot(const AIShot& shot,
                                                                        const BaseBehaviourProfile& profile) const;
    DifficultyOfShot DetermineDifficultyOfShot(const AIShot& shot) const;

    Shared<TakeAimProfile> defaultProfile;
    /// For every shot of two against two.
    Shared<TakeAimProfile> defaultHardProfile;
    Shared<TakeAimProfile> confusedProfile;

    // What a degree of cut, a contact and a unit of length add to a shot's weight.
    float coinToHoleAngleWeight = 0;
    float intermidiateHitWeight = 0;
    float shotLengthWeight = 0;
    std::vector<WeightRangeOfProfile> weightRangeOfProfiles;
};
BOOST_DESCRIBE_STRUCT(AIAimProfileSelector, (),
                      (defaultProfile, defaultHardProfile, confusedProfile, coinToHoleAngleWeight,
                       intermidiateHitWeight, shotLengthWeight, weightRangeOfProfiles))

}  // namespace game::ai
