#pragma once

#include "game/Game.h"

namespace game::board {

class StrikerButton;

/// Goes on a Touchable that covers the board, and passes its presses to the striker under the pointer.
class InputButtonUI final : public Component {
public:
    explicit InputButtonUI(GameObject& object);

    /// When set, these take the presses instead.
    Action downEvent;
    Action upEvent;

private:
    void OnPointerDown(Vec2 canvasPoint);
    void OnPointerUp();

    Ref<StrikerButton> strikerButton;
};

}  // namespace game::board
