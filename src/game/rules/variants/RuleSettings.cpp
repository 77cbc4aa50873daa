/*
 * Loads the rule values through the shared settings loader as "rules".
 */
#include "game/rules/variants/RuleSettings.h"

#include "game/core/Utility.h"

namespace game::rules {

RuleSettings RuleSettings::Load() {
    return core::Utility::LoadSettings<RuleSettings>("rules");
}

}  // namespace game::rules
