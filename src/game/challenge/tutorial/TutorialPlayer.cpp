/*
 * Gives the lesson's lone seat its own aim and shot actions, its own slider and a plain hit.
 */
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

// Returns null while there is no `TutorialUIManager`.
board::StrikerPowerView* TutorialPlayer::PlacementSlider() const {
    const TutorialUIManager* ui = TutorialUIManager::Instance;
    return ui ? ui->tutorialView->strikerPowerView.Get() : nullptr;
}

void TutorialStrikerAimAction::Activate() {
    // A repeated call must change nothing, or it would lock a striker that a step has already
    // unlocked.
    if (isActive) return;
    StrikerAimAction::Activate();
    // Set after the base activation, so that the lock has the last word.
    SeatStriker().strikerButton->isInteractable = false;
}

void TutorialStrikerAimAction::InputManager_onPointerDown() {
    StrikerAimAction::InputManager_onPointerDown();
    pointerDownActions.Raise();
}

}  // namespace game::challenge
