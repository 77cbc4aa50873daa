#pragma once

#include "player/Player.h"
#include "support/DecentShot.h"

// Getting into a match against other processes.

namespace support {

/// Logs in as a guest if need be, and gives the player the same record as everybody else who does this: past the
/// games that are always against the computer, and so within each other's rank window.
void BecomeRegular(Player& player);
/// Takes coins from the player's purse, as a purchase would, and saves.
/// "COINS [GEMS]", saved at once.
void Spend(const std::string& amounts);

/// From anywhere in the menu, searches the first tier of the mode that this button of the home screen opens. Returns
/// once the player is in a room, so that the next one to search finds it.
void Search(Player& player, std::string_view modeButton);

/// A shot that gives the turn away.
PlannedShot PlanNudge();
/// `SinkPieces` ahead of the running turn's shot, which is still to be played. Do it on every client.
void SinkWithNextShot(std::string_view pieces);

/// Sends "NAME" or "NAME ARGUMENT" to the others on the seat on turn, as a cheat would. "$id" is that seat's id,
/// and "$me" the local seat's.
void ForgeCall(const std::string& call);

/// How often this process has had to correct its board since `BecomeRegular`.
int CorrectedShots();

}  // namespace support
