#pragma once

#include "engine/Engine.h"

namespace game {

using namespace engine;

/// What became of the progress that the device keeps for its built-in server, which the player is told first.
enum class KeptProgress {
    Read,
    /// It could not be read, and was moved aside for a new start.
    SetAside,
    /// A newer build wrote it, and it is left as it is.
    FromNewerBuild,
    /// It could not be read, nor moved aside, or it is a link to where no file can be made; it is left as it is.
    Unreadable,
};

/// Registers the four scenes with the running world and opens the menu. `isConnectionPlain` says that others on the
/// network could read what the game and its server send each other, which the player is told as the game opens.
void Launch(KeptProgress keptProgress = KeptProgress::Read, bool isConnectionPlain = false);

}  // namespace game
