#pragma once

#include "game/ai/planner/AIShot.h"

namespace game::ai {

/// The striker's contacts that send the coin off one cushion to `pocket`: at most one for each cushion.
std::vector<IntermediateHit> FindBankContacts(const board::Coin& coin, Vec2 pocket);

}  // namespace game::ai
