/*
 * Loads the planner's settings on the first call and returns that same copy afterwards.
 */
#include "game/ai/planner/PlannerSettings.h"

#include "game/core/Utility.h"

namespace game::ai {

const PlannerSettings& PlannerSettings::Get() {
    static const auto settings = core::Utility::LoadSettings<PlannerSettings>("computer/planner");
    return settings;
}

}  // namespace game::ai
