/*
 * Switches a seat between its actions, ending the current one before the next begins; `Init` must
 * run first, since the actions reach the seat through `player`.
 */
#include "game/board/actions/ActionHandler.h"

#include "game/board/actions/StrikerAimAction.h"
#include "game/board/actions/StrikerPowerAction.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::board {

ActionHandler::ActionHandler(GameObject& object, StrikerAimAction& aim, StrikerPowerAction& power)
    : Component(object), nullAction(object.Add<NullAction>()), strikerAimAction(aim), strikerPowerAction(power) {}

void ActionHandler::Init(rules::BasePlayer& seat) {
    player = seat;
    nullAction->Init(*this);
    strikerAimAction->Init(*this);
    strikerPowerAction->Init(*this);
    ActivateAction(nullAction);
}

void ActionHandler::ActivateAction(BaseAction* action) {
    if (!action || action == currentAction) return;
    if (currentAction) currentAction->Deactivate();
    // Recorded before `Activate`, so that an action which switches onward from there is itself
    // deactivated.
    currentAction = action;
    action->Activate();
}

}  // namespace game::board
