#pragma once

#include "player/Player.h"

// Getting about the menu.

namespace support {

/// Waits for the home screen after a login, and closes an offer that has opened over it.
void AwaitHome(Player& player);
/// Before the login: a player who has finished the tutorial and been shown round the first chest, whom no first-time
/// guidance leads.
void SkipFirstTimeGuidance();

}  // namespace support
