/*
 * Starts an offline match through the guest login, then checks that the tuning panel changes the
 * queen's live mass and holds the turn clock while open.
 */
#include <gtest/gtest.h>

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/core/match/GameManager.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/modes/BaseGameMode.h"
#include "player/Player.h"

namespace {

using namespace game;

TEST(TuningPanel, ChangesTheLivePiecesAndHoldsTheTurnUntilItCloses) {
    support::Player player({.game = {.isDeveloper = true}});
    player.TapWhenReady("buttonGuest");
    player.UntilGone("LoadingPercentage");
    core::GameManager& manager = *core::GameManager::Instance;
    manager.coinCount = 9;
    manager.gameType = core::GameType::OneVsOne;
    manager.StartOfflineGame();
    player.Wait(6);

    player.TapWhenReady("buttonTuning");
    player.Wait(0.5);
    // Read once the panel is up, so the later equality check fails if any turn time passes during
    // the taps.
    const float timeLeft = manager.currentGameMode->GetRemainingTime();
    // Bound by reference, so each mass check sees the piece's current value.
    const physics::Rigidbody& queen = *board::Carrom::Instance->coinKing->myRigidbody;
    player.TapWhenReady("buttonNextPage");
    player.Tap("sliderOfSetting#2");
    EXPECT_NEAR(queen.mass, 1750, 10);
    player.Tap("buttonResetDefault");
    EXPECT_EQ(queen.mass, 1100);
    EXPECT_EQ(player.TextOf("currentValueText#2"), "1100");
    EXPECT_EQ(manager.currentGameMode->GetRemainingTime(), timeLeft);

    player.Tap("PhysicsSettingsView/buttonClose");
    player.Wait(1);
    // Strictly less: the clock must resume from the held value, not stay frozen or refill.
    EXPECT_LT(manager.currentGameMode->GetRemainingTime(), timeLeft);
}

}  // namespace
