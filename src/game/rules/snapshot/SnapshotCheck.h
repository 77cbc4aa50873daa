#pragma once

#include <string_view>

#include "game/core/Enums.h"

namespace game::rules {

struct GameData;
struct RejoinGameData;

/// A snapshot comes from another player or from storage, so nothing in it is used unchecked. Names what is wrong with
/// it, or answers nothing.
std::string_view FindSnapshotFault(const GameData& data, const RejoinGameData& record, core::FreeStyleMode coinSet,
                                   bool allowsEmptySeat);

}  // namespace game::rules
