/*
 * Polls the pointer on each update and passes its changes on; a press and release seen together go
 * out in that order.
 */
#include "game/board/input/InputDevices.h"

#include "game/board/input/InputManager.h"

namespace game::board {

void BaseInput::Update() {
    if (Input().pointerWentDown) InputManager::RaiseOnPointerDown();
    if (Input().pointerWentUp) InputManager::RaiseOnPointerUp();
}

}  // namespace game::board
