/*
 * Loads the board settings on first use and returns that same object afterwards.
 */
#include "game/board/BoardSettings.h"

#include "game/core/Utility.h"

namespace game::board {

const BoardSettings& BoardSettings::Get() {
    static const auto settings = core::Utility::LoadSettings<BoardSettings>("board");
    return settings;
}

}  // namespace game::board
