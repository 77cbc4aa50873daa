#pragma once

#include "game/Game.h"

namespace game::challenge {

struct ChallengeSceneOptions {
    /// Off where there is no window.
    bool isDrawn = true;
};

/// Lucky Shot's scene: a board without pockets, the rings, one seat and the screens.
void BuildChallengeScene(GameObject& root, const ChallengeSceneOptions& options = {});

}  // namespace game::challenge
