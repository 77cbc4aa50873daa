#pragma once

#include "player/Player.h"

// Getting about the menu.

namespace support {

/// Waits for the home screen after a login, and closes the offer that the start of a run opens over it.
void AwaitHome(Player& player);
/// Closes the day's deals or the premium chest that the start of a run offers over the home screen, if it has.
void CloseStartOfRunOffer(Player& player);
/// Before the login: a player who has finished the tutorial and been shown round the first chest, whom no first-time
/// guidance leads.
void SkipFirstTimeGuidance();
/// Logs in as a new guest whom no first-time guidance leads, and waits for the home screen.
void EnterAsReturningGuest(Player& player);
/// Signs in with the social account of that name, which it creates if there is none, as a player whom no first-time
/// guidance leads, and waits for the home screen.
void EnterWithSocialAccount(Player& player, const std::string& name);

}  // namespace support
