/*
 * Stores the sound switch as off before the manager spawns, then checks that the audio device
 * follows it and that one toggle turns both on.
 */
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "support/TestWorld.h"

namespace game::core {
namespace {

TEST(SoundManager, AppliesTheStoredSwitchAtStartAndOnEveryToggle) {
    support::TestWorld game;
    game.Root().Spawn<DataManager>().Sound = false;
    game.Root().Spawn<SoundManager>();
    game.Step(2);
    EXPECT_FALSE(game.audio.areEffectsEnabled);

    SoundManager::ToggleSound();
    EXPECT_TRUE(game.audio.areEffectsEnabled);
    EXPECT_TRUE(DataManager::Instance->Sound.Get());
}

}  // namespace
}  // namespace game::core
