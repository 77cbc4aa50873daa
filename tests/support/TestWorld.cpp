/*
 * Runs a world on manual time: the constructor seeds the random generator and hands the world its
 * fake services, then each frame advances the clock before the world ticks.
 */
#include "support/TestWorld.h"

#include "base/Strings.h"
#include "engine/math/Random.h"

namespace support {

using namespace std::chrono_literals;

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
    return base::ParseNumber<int>(GetString(key)).value_or(fallback);
}

std::string MemoryPreferences::GetString(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

TestWorld::TestWorld(std::uint64_t seed) : clock(1000s, std::chrono::sys_days(2026y / 6 / 15) + 12h) {
    engine::Random::Seed(seed);
    world.Provide<engine::Preferences>(preferences);
    world.Provide<engine::Audio>(audio);
    world.Provide<engine::Localization>(localization);
    world.Provide<engine::Device>(device);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(frameSeconds);
        world.Tick(frameSeconds);
    }
}

void TestWorld::Wait(double seconds) {
    // Rounds to the nearest whole frame: at 1/60 s per frame, 0.01 s is 0.6 frames and runs one,
    // while 0.004 s runs none.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool TestWorld::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the limit, so success on the last step still counts.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= limitSeconds) return false;
        Step();
    }
    return true;
}

void TestWorld::StayAway(double seconds) {
    world.SetPaused(true);
    // The time passes in one jump, with no tick in between.
    clock.Advance(seconds);
    world.SetPaused(false);
}

}  // namespace support
