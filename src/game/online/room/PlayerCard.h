#pragma once

#include <optional>

#include "game/core/player/PlayerProfile.h"

namespace engine {
struct RoomPlayer;
}

// Player cards on their way between clients.

namespace game::online {

core::PlayerProfile GetMyPlayerProfileData();

/// Whether a card that another client wrote is fit to show and to play with. Equipment that this catalogue lacks is
/// no fault: the first item stands in for it.
bool IsSoundCard(const core::PlayerProfile& card);
/// Nothing for a text that is no sound card.
std::optional<core::PlayerProfile> ReadCard(std::string_view json);
/// Nothing until the player has announced one.
std::optional<core::PlayerProfile> CardOf(const RoomPlayer& player);

/// The avatar of an invented player.
Sprite AvatarOf(const core::PlayerProfile& card);

}  // namespace game::online
