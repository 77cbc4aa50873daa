/*
 * Counts updates down between log lines.
 */
#include "game/core/debug/SafeAreaTest.h"

namespace game::core {

void SafeAreaTest::Update() {
    constexpr int kQuietFrames = 60;
    // The first update logs at once; after that 60 pass quietly and the 61st logs.
    if (updatesBeforeException-- > 0) return;
    updatesBeforeException = kQuietFrames;
    const auto [origin, size] = Screen::SafeArea();
    Log::Error("=========Refresh Safe Area  X {} Y {} W {} H {}", origin.x, origin.y, size.x, size.y);
}

}  // namespace game::core
