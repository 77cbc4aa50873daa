#include "game/challenge/tutorial/TutorialPlayer.h"

#include "game/board/input/StrikerPowerView.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/challenge/tutorial/TutorialViews.h"

namespace game::challenge {

TutorialPlayer::TutorialPlayer(GameObject& object) : BasePlayer(object, core::PlayerType::OFFLINE) {
    AddActions<TutorialStrikerAimAction, TutorialStrikerPowerAction>();
}

void TutorialPlayer::HitStriker(float power) {
    striker->HitStriker(power);
}

board::StrikerPowerView* TutorialPlayer::PlacementSlider() const {
    const TutorialUIManager* ui = TutorialUIManager::Instance;
    return ui ? ui->tutorialView->strikerPowerView.Get() : nullptr;
}

void TutorialStrikerAimAction::Activate() {
    if (isActive) return;
    StrikerAimAction::Activate();
    SeatStriker().strikerButton->isInteractable = false;
}

void TutorialStrikerAimAction::InputManager_onPointerDown() {
    StrikerAimAction::InputManager_onPointerDown();
    pointerDownActions.Raise();
}

void TutorialStrikerPowerAction::Activate() {
    if (isActive) return;
    Call(onActivate);
    StrikerPowerAction::Activate();
}

// Records no hit time: the rest test's shortest shot then always holds, and the shot ends at its first quiet frame.
void TutorialStrikerPowerAction::OnHit() {
    SetUpStrikerRotation();
    Seat().HitStriker(power);
    isHited = true;
}

void TutorialStrikerPowerAction::OnAllCoinStop() {
    isHited = false;
    Call(onAllCoinStopAction);
}

}  // namespace game::challenge
