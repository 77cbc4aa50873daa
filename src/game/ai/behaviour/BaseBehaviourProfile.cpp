/*
 * Looks up a profile's settings for a type of shot. The search takes the first entry of that type,
 * so a second one for the same type has no effect.
 */
#include "game/ai/behaviour/BaseBehaviourProfile.h"

namespace game::ai {

int BaseBehaviourProfile::GetShotPriority(AIShotType type) const {
    const auto entry = std::ranges::find(shotsPriorityList, type, &ShotsPriority::aIShotType);
    return entry != shotsPriorityList.end() ? entry->shotPriority : 0;
}

const ErrorForShot* BaseBehaviourProfile::GetErrorForShot(AIShotType type) const {
    const auto entry = std::ranges::find(aIShotErrors, type, &AIShotError::aIShotType);
    return entry != aIShotErrors.end() ? &*entry->errorForShot : nullptr;
}

}  // namespace game::ai
