/*
 * Plays single shots in the challenge scene with no match running, driving the striker through its
 * own button and trajectory and counting the events that come back. The fixture loads the scene,
 * puts the seat into its aim action and hangs counters on the aim and power actions.
 * PullAndRelease then performs one press, pull and release, and the tests compare the counters
 * with what such a shot should raise.
 */
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/luckyshot/ChallengeScene.h"
#include "game/challenge/luckyshot/ChallengeSceneManager.h"
#include "game/challenge/luckyshot/ChallengeScenePlayer.h"
#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/physics/Collider.h"
#include "support/TestWorld.h"

namespace game::challenge {
namespace {

constexpr Vec2 kStrikerSpot{0, -3.6f};

/// The challenge scene without its screens, with the seat ready to aim.
class ChallengeSeatTest : public testing::Test {
protected:
    ChallengeSeatTest() {
        GameObject& managers = world.Root().CreateChild("Managers");
        // Loading a scene destroys what belongs to the previous one, so the managers are marked to
        // persist before the challenge scene is loaded.
        managers.DontDestroyOnLoad();
        managers.Spawn<core::DataManager>();
        managers.Spawn<economy::StrikerAndPucksManager>();
        Scenes::Register({"Challenge", 1, [](GameObject& root) { BuildChallengeScene(root, {.isDrawn = false}); }});
        Scenes::Load("Challenge");
        world.Step(2);
        counter = &Scenes::Root().CreateChild("counter");

        Seat().actionHandler->Init(Seat());
        Seat().SetStriker();
        // A press is judged by the spot the striker stands on, so the striker is placed there,
        // with its collider on, before aiming starts.
        Striker().myCollider->isActive = true;
        Striker().Show(kStrikerSpot);
        Seat().actionHandler->ActivateAction(Seat().actionHandler->strikerAimAction);
        Aim().pointerDownActions.Add(counter, [this] { ++presses; });
        Aim().pointerUpActions.Add(counter, [this] { ++weakReleases; });
        Power().onActivate = [this] { ++releases; };
        Power().onAllCoinStopAction = [this] { ++rests; };
    }

    // Sets the pull between press and release, because the release decides from it whether to
    // shoot: a share of 0.02 ends as a weak release, a share of 1 fires. The seat must already be
    // aiming.
    void PullAndRelease(float share) {
        Striker().strikerButton->OnPress();
        Striker().trajectory->SetTrajactoryFromDirectionAndPowerValue(Vec2(0, 1), share);
        Striker().strikerButton->OnRelease();
    }

    support::TestWorld world;
    static ChallengeScenePlayer& Seat() { return *ChallengeSceneManager::Instance->challengeScenePlayer; }
    static board::Striker& Striker() { return *ChallengeSceneManager::Instance->playerStriker; }
    static board::StrikerAimAction& Aim() { return *Seat().actionHandler->strikerAimAction; }
    static ChallengeStrikerPowerAction& Power() {
        return static_cast<ChallengeStrikerPowerAction&>(*Seat().actionHandler->strikerPowerAction);
    }

    /// Made after the load, which would destroy it.
    GameObject* counter = nullptr;
    int presses = 0;
    int weakReleases = 0;
    int releases = 0;
    int rests = 0;
};

TEST_F(ChallengeSeatTest, WithoutTheSpriteRegistryTheStrikerTakesFixedValues) {
    EXPECT_EQ(Striker().upperPowerLimit, 1500);
    EXPECT_EQ(board::Carrom::Instance->holes.size(), 0);
    EXPECT_TRUE(std::ranges::find(board::Carrom::Instance->collidableComponents, Striker().myCollider) !=
                board::Carrom::Instance->collidableComponents.end());
}

TEST_F(ChallengeSeatTest, AShotWithoutAMatchReportsItsReleaseAndTheBoardsRest) {
    PullAndRelease(0.02f);
    // One press on a free spot is heard twice. The weak release leaves the seat aiming, so the
    // next pull works without activating the aim action again.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(weakReleases, 1);
    EXPECT_EQ(releases, 0);

    PullAndRelease(1);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(Power().IsHitted());
    ASSERT_TRUE(world.WaitUntil([&] { return rests == 1; }, 20));
    EXPECT_FALSE(Power().IsHitted());
    // With no match to pass the turn on, the power action stays current even after the board has
    // come to rest.
    EXPECT_EQ(Seat().actionHandler->currentAction, &Power());
}

TEST_F(ChallengeSeatTest, APressOnACoveredSpotShootsNothing) {
    board::Carrom::Instance->allCoins.at(1)->Activate(kStrikerSpot);
    world.Step();
    PullAndRelease(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(weakReleases, 0);
    EXPECT_EQ(releases, 0);
}

}  // namespace
}  // namespace game::challenge
