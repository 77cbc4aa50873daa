#pragma once

#include "game/economy/catalogue/PucksData.h"
#include "game/economy/catalogue/StrikerData.h"

// What the offers say about an item that the player does not own yet.
namespace game::shop {

/// Fills the three items named "statBar" under `root`.
void ShowInitialStats(const GameObject& root, const economy::StrikerInfo& striker);

/// Such as "EPIC Puck".
std::string PuckClassTerm(const economy::PuckInfo& puck);

}  // namespace game::shop
