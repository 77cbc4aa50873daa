#pragma once

#include "game/Game.h"

namespace game::board {

/// Turns a piece's picture by `degrees` (or, without `isAdd`, to that angle), one way or the other with even odds.
Routine Spin(Ref<GameObject> picture, float seconds, float degrees, bool isAdd);

}  // namespace game::board
