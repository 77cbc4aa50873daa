#pragma once

#include "player/Player.h"

// Getting about the menu.

namespace support {

/// Waits for the home screen after a login, and closes an offer that has opened over it.
void AwaitHome(Player& player);

}  // namespace support
