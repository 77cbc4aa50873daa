#pragma once

#include "game/Game.h"

namespace game::board {

class Striker;

/// Passes presses on a striker to its seat's aim action.
class StrikerButton : public Component {
public:
    StrikerButton(GameObject& object, Striker& striker) : Component(object), myStriker(striker) {}

    void OnPress();
    void OnRelease();

    /// Only while the seat is aiming.
    bool isInteractable = false;

private:
    Striker& myStriker;
};

}  // namespace game::board
