/*
 * Lets a seat place its striker, aim and shoot. While the action is active, the slider moves the
 * striker along its side and the trajectory shows the shot. A pointer release or `OnShoot` ends
 * the aiming through `EndAiming`, and with enough power `Fire` passes the power on and makes
 * `strikerPowerAction` current, which deactivates this action.
 */
#include "game/board/actions/StrikerAimAction.h"

#include "game/board/actions/StrikerPowerAction.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::board {
namespace {

rules::BaseGameMode* Match() {
    return core::GameManager::Instance->currentGameMode;
}

}  // namespace

void StrikerAimAction::Activate() {
    if (isActive) return;
    BaseAction::Activate();
    isPointerDown = false;
    SeatStriker().strikerButton->isInteractable = true;
    if (auto* slider = Seat().PlacementSlider())
        slider->ShowView(true, Bind(this, &StrikerAimAction::SetStrikerPosition));
    SeatStriker().trajectory->Show(true);
}

void StrikerAimAction::Deactivate() {
    if (!isActive) return;
    SeatStriker().strikerButton->isInteractable = false;
    isPointerDown = false;
    BaseAction::Deactivate();
    if (auto* slider = Seat().PlacementSlider()) slider->HideView();
    SeatStriker().trajectory->Hide();
}

void StrikerAimAction::SetCurrentRatio() {
    if (const auto* slider = Seat().PlacementSlider()) currentRatio = slider->sliderPower->value;
}

void StrikerAimAction::SetStrikerPosition(float ratio) {
    // Compared before `currentRatio` is overwritten: a move from 0.5 to 0.75 or to 0.25 gives
    // 0.25.
    core::SoundManager::SetStrikerDragSpeedParameter(std::abs(currentRatio - ratio));
    currentRatio = ratio;
    if (!actionHandler || !Seat().striker) return;
    const PlayerSide& side = *Seat().side;
    // Ratio 0 is the side's left end, 1 its right end and 0.5 the middle between them.
    SeatStriker().SetStrikerIfPositionValid(Lerp(side.left.Position(), side.right.Position(), ratio));
}

void StrikerAimAction::InputManager_onPointerDown() {
    if (!SeatStriker().IsMyPositionValid()) return;
    SeatStriker().trajectory->EnableTrajactory();
    isPointerDown = true;
    pointerDownActions.Raise();
}

void StrikerAimAction::InputManager_onPointerUp() {
    if (Match()) Release();
}

void StrikerAimAction::OnShoot(float power) {
    if (Match()) ShootIfAble(power);
}

void StrikerAimAction::Release() {
    // Clears the press first, so one press gives at most one shot, and a release without an
    // accepted press leaves the line alone.
    if (!std::exchange(isPointerDown, false) || !EndAiming()) return;
    const Trajectory& line = *SeatStriker().trajectory;
    if (line.GetPowerAmount() >= line.minPowerOffset) {
        Fire(line.GetPowerAmount());
    } else {
        // Too little power is no shot: this action stays current, so the player can aim again.
        pointerUpActions.Raise();
    }
}

void StrikerAimAction::ShootIfAble(float power) {
    // `EndAiming` comes first, so the line is switched off even when the power is too low.
    if (EndAiming() && power >= SeatStriker().trajectory->minPowerOffset) Fire(power);
}

bool StrikerAimAction::EndAiming() {
    SeatStriker().trajectory->DisableTrajactory();
    if (SeatStriker().IsMyPositionValid()) return true;
    if (auto* slider = Seat().PlacementSlider()) slider->ResetSliderQuick();
    return false;
}

void StrikerAimAction::Fire(float power) {
    // A seat without a team practises outside any match, and no timer runs for it.
    if (Seat().team && Match()) Match()->StopTimer();
    // Set before the switch, which calls the power action's `Activate` at once.
    actionHandler->strikerPowerAction->power = power;
    actionHandler->ActivateAction(actionHandler->strikerPowerAction);
}

}  // namespace game::board
