/*
 * Sets up the striker's rotation once an active hit has been deactivated.
 */
#include "game/ai/seat/AIStrikerPowerAction.h"

namespace game::ai {

void AIStrikerPowerAction::Deactivate() {
    if (!isActive) return;
    StrikerPowerAction::Deactivate();
    SetUpStrikerRotation();
}

}  // namespace game::ai
