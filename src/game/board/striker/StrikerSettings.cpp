/*
 * Loads the settings on the first call and returns the same object afterwards.
 */
#include "game/board/striker/StrikerSettings.h"

#include "game/core/Utility.h"

namespace game::board {

const StrikerSettings& StrikerSettings::Get() {
    static const auto settings = core::Utility::LoadSettings<StrikerSettings>("striker");
    return settings;
}

}  // namespace game::board
