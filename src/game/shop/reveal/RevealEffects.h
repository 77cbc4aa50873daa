#pragma once

#include "game/Game.h"

/// The particles and sounds of a chest's opening.
namespace game::shop::RevealEffects {

/// Lets the clips of the three stages set them off.
void Attach(const ClipPlayer& intro, const ClipPlayer& click, const ClipPlayer& cardShow);

}  // namespace game::shop::RevealEffects
