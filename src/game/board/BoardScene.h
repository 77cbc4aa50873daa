#pragma once

#include "game/board/CarromsHolder.h"

namespace game::board {

struct BoardOptions {
    CarromType type = CarromType::DEFAULT_SQUARE;
    HoleFactory addHole = AddHole<>;
    /// Off where there is no window: the cameras then only convert points.
    bool isDrawn = true;
};

/// Adds the cameras, the physics and the board to a scene. Call it before adding anything that uses them.
Carrom& BuildBoard(GameObject& root, const BoardOptions& options = {});

}  // namespace game::board
