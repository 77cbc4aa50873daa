#pragma once

#include "game/challenge/tutorial/TutorialManager.h"

// The board's demonstrations. Each plays under the lesson's `animationParent`, whose up points the way that the shown
// striker faces, and loops until it is stopped.
namespace game::challenge::clips {

/// The phantom striker slides along the baseline under a finger, and the slider's handle with it.
Routine StrikerSlide(TutorialManager& lesson);
/// An arrow bobs over the middle of the baseline, where a faint striker waits.
Routine PlaceStriker(TutorialManager& lesson);
/// A finger presses the striker, pulls back to aim and sways a little.
Routine StrikerAimPower(TutorialManager& lesson);

}  // namespace game::challenge::clips
