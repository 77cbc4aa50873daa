#pragma once

#include "game/Game.h"

namespace game::rules {
class PlayerTeam;
}

namespace game::screens {

/// A seat's name as it is shown: those of a local match are terms, any other is the player's own.
std::string ShownName(std::string_view name);
/// "Meera Wins", translated.
std::string WinsText(std::string_view winnerName);
/// The picture of a seat's profile or, in a match without profiles, one that tells the seats apart.
Sprite PortraitOf(const rules::PlayerTeam& team, size_t seatIndex);

}  // namespace game::screens
