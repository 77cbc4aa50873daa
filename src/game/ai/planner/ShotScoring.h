#pragma once

#include "game/ai/planner/AIShot.h"

namespace game::ai {

struct BaseBehaviourProfile;

/// Gives every shot its priority and puts the best first. Equals keep their order.
void SortShotsBasedOnPriority(std::vector<AIShot>& shots, const BaseBehaviourProfile& profile);

}  // namespace game::ai
