#pragma once

#include "player/Player.h"
#include "support/DecentShot.h"

// Playing a match with a finger.

namespace support {

/// The point to touch over a place on the board.
engine::Vec2 PointOver(engine::Vec2 worldPoint);

/// Whether a person at this device can aim now.
bool CanAim();

/// Until a person at this device can aim on a board that has stopped turning. False when the match ends instead.
bool WaitForOwnTurn(Player& player, double limitSeconds = 120);

/// Drags the slider to the shot's place and pulls back from the striker.
void PullBack(Player& player, const PlannedShot& shot);
/// The same, and lets go.
void PlayShot(Player& player, const PlannedShot& shot);

/// Plays a decent shot at each of this device's turns until the match is over.
void PlayToTheEnd(Player& player);

}  // namespace support
