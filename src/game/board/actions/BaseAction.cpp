/*
 * Keeps an action's `isActive` flag and its enabled state in step, and gives it access to the seat
 * through the handler.
 */
#include "game/board/actions/BaseAction.h"

#include "game/board/actions/ActionHandler.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::board {

BaseAction::BaseAction(GameObject& object, ActionType type) : Component(object), type(type) {
    SetEnabled(false);
}

void BaseAction::Init(ActionHandler& handler) {
    actionHandler = handler;
}

void BaseAction::Activate() {
    isActive = true;
    SetEnabled(true);
}

void BaseAction::Deactivate() {
    isActive = false;
    SetEnabled(false);
}

rules::BasePlayer& BaseAction::Seat() const {
    // Needs `Init` to have run and the handler to have a seat.
    return *actionHandler->player;
}

Striker& BaseAction::SeatStriker() const {
    return *Seat().striker;
}

}  // namespace game::board
