#include "game/core/debug/SafeAreaTest.h"

namespace game::core {

void SafeAreaTest::Update() {
    constexpr int kQuietFrames = 60;
    if (updatesBeforeException-- > 0) return;
    updatesBeforeException = kQuietFrames;
    const auto [x, y, width, height] = Screen::SafeArea();
    Log::Error("=========Refresh Safe Area  X {} Y {} W {} H {}", x, y, width, height);
}

}  // namespace game::core
