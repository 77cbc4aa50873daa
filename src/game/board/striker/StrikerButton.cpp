/*
 * Forwards a press or a release to the aim action of the striker's owner, and drops it while the
 * button is not interactable or there is no owner.
 */
#include "game/board/striker/StrikerButton.h"

#include "game/board/actions/StrikerAimAction.h"
#include "game/board/striker/Striker.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::board {

void StrikerButton::OnPress() {
    if (isInteractable && myStriker.owner)
        myStriker.owner->actionHandler->strikerAimAction->InputManager_onPointerDown();
}

void StrikerButton::OnRelease() {
    if (isInteractable && myStriker.owner) myStriker.owner->actionHandler->strikerAimAction->InputManager_onPointerUp();
}

}  // namespace game::board
