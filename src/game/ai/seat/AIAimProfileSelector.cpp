/*
 * Picks how the computer takes aim by how hard its shot is. The cut, the number of contacts and
 * the length are weighted into one number, a table of ranges turns that into a difficulty, and the
 * behaviour profile offers aiming profiles for it. The settings are loaded once, on first use.
 */
#include "game/ai/seat/AIAimProfileSelector.h"

#include "game/core/Utility.h"
#include "game/core/match/GameManager.h"

namespace game::ai {
namespace {

float GetShotLength(const AIShot& shot) {
    const Vec2 coin = shot.CoinPosition();
    float length = Distance(shot.HolePosition(), coin);
    // Each contact is measured to the coin, not to its neighbour: a pocket at 4, contacts at 1 and
    // 5 and a striker 3 from the last contact give 4 + 1 + 5 + 3 = 13.
    for (const IntermediateHit& hit : shot.intermediateHits) length += Distance(hit.point, coin);
    return length +
           Distance(shot.intermediateHits.empty() ? coin : shot.intermediateHits.back().point, shot.strikerPos);
}

}  // namespace

const AIAimProfileSelector& AIAimProfileSelector::Get() {
    static const auto selector = core::Utility::LoadSettings<AIAimProfileSelector>("computer/aim-selector");
    return selector;
}

const TakeAimProfile& AIAimProfileSelector::SelectProfileForAimingBasedOnDifficultyOfShot(
    const AIShot& shot, const BaseBehaviourProfile& profile) const {
    if (core::GameManager::Instance->gameType == core::GameType::TwoVsTwo) return *defaultHardProfile;
    const auto entry = std::ranges::find(profile.takeAimProfiles, DetermineDifficultyOfShot(shot),
                                         &DifficultyProfile::difficultyOfShot);
    // The default serves only when no entry matches. An entry for the DEFAULT difficulty is used
    // before it.
    return entry != profile.takeAimProfiles.end() ? *DrawFrom(entry->takeAimProfiles) : *defaultProfile;
}

DifficultyOfShot AIAimProfileSelector::DetermineDifficultyOfShot(const AIShot& shot) const {
    // With weights of 1, 10 and 0.5, an angle of 30, two contacts and a length of 20 give 30 + 20
    // + 10 = 60.
    const float weight = shot.LaunchAngle() * coinToHoleAngleWeight +
                         static_cast<float>(shot.intermediateHits.size()) * intermidiateHitWeight +
                         GetShotLength(shot) * shotLengthWeight;
    // The first range that contains the weight wins, so the order matters where ranges overlap.
    for (const WeightRangeOfProfile& range : weightRangeOfProfiles) {
        if (range.weightRange.Contains(weight)) return range.difficultyOfShot;
    }
    return DifficultyOfShot::DEFAULT;
}

}  // namespace game::ai
