#include "game/challenge/HookedStrikerPowerAction.h"

#include "game/rules/seats/BasePlayer.h"

namespace game::challenge {

void HookedStrikerPowerAction::Activate() {
    if (isActive) return;
    // The hook may stop this shot, for instance by leaving the scene, so it runs from a copy.
    Call(onActivate);
    StrikerPowerAction::Activate();
}

void HookedStrikerPowerAction::OnHit() {
    SetUpStrikerRotation();
    Seat().HitStriker(power);
    isHited = true;
}

void HookedStrikerPowerAction::OnAllCoinStop() {
    isHited = false;
    Call(onAllCoinStopAction);
}

}  // namespace game::challenge
