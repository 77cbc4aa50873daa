/*
 * Plays the tutorial's board with real physics but without its views. The fixture builds a board
 * with tutorial pockets, seats a player and brings in the striker; coins are then either set down
 * beside a pocket or shot at through the striker's own button and trajectory. A pocket first
 * catches a coin, then lets it sink, and only after that tells its listeners, so the tests wait
 * between acting and counting. The power action reports the release and the rest of the board.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "game/board/BoardScene.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/tutorial/TutorialCarromHole.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "game/challenge/tutorial/TutorialScene.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/physics/Collider.h"
#include "game/physics/Rigidbody.h"
#include "support/MatchTable.h"
#include "support/TestWorld.h"

namespace game::challenge {
namespace {

using board::CarromHoleType;

/// The lesson's board and seat, without its views: the seat aims on no slider.
class PracticeBoard : public testing::Test {
protected:
    PracticeBoard() {
        support::SpawnBoardManagers(world.Root().CreateChild("Managers"));
        carrom = board::BuildBoard(world.Root(), {.addHole = board::AddHole<TutorialCarromHole>, .isDrawn = false});
        seat = world.Root().CreateChild("seat").Add<TutorialPlayer>();
        striker = board::Striker::Create(world.Root());
        world.Step();
        seat->Init(*carrom->GetPlayerSide(board::PlayerSideType::FRONT), 0, *striker);
        striker->ShowStrikerFromPos({});
        // Gives the striker time to arrive on the baseline before a test aims with it or reads its
        // position.
        world.Wait(1);
        // The event belongs to the class and not to one pocket, so a single handler counts the
        // catches of all four.
        TutorialCarromHole::onCoinPocket.Add(&world.Root(), [this] { ++coinsTaken; });
    }

    board::Coin& Queen() const { return *carrom->allCoins.front(); }
    Vec2 PocketAt(CarromHoleType type) const { return carrom->GetThisCarromHole(type)->gameObject.Position(); }
    board::ActionHandler& Actions() const { return *seat->actionHandler; }
    TutorialStrikerPowerAction& Power() const {
        // The cast throws if the seat was set up with another kind of power action, so a wrong
        // set-up fails here and not later in a shot.
        return dynamic_cast<TutorialStrikerPowerAction&>(*Actions().strikerPowerAction);
    }

    /// Aims with the striker's own controls, as a finger would.
    void PullAndRelease(Vec2 toward, float power) {
        // Starting the aim action makes the button untouchable, so the button is enabled after it.
        // In the reverse order the press would find it disabled.
        Actions().ActivateAction(Actions().strikerAimAction);
        striker->strikerButton->isInteractable = true;
        striker->strikerButton->OnPress();
        // The direction is taken from where the striker stands now, so the striker must have
        // arrived before the pull.
        striker->trajectory->SetTrajactoryFromDirectionAndPowerValue(
            Normalized(toward - striker->gameObject.Position()), power);
        striker->strikerButton->OnRelease();
    }

    support::TestWorld world;
    Ref<board::Carrom> carrom;
    Ref<TutorialPlayer> seat;
    Ref<board::Striker> striker;
    int coinsTaken = 0;
};

TEST_F(PracticeBoard, EveryPocketTakesACoinAndTellsOnceItHasSunk) {
    for (const CarromHoleType type : {CarromHoleType::TOP_LEFT, CarromHoleType::TOP_RIGHT, CarromHoleType::BOTTOM_LEFT,
                                      CarromHoleType::BOTTOM_RIGHT}) {
        const int before = coinsTaken;
        const TutorialCarromHole& pocket = dynamic_cast<TutorialCarromHole&>(*carrom->GetThisCarromHole(type));
        // The board's middle is the origin, so the factor moves the coin from the pocket's centre
        // inward by 2 percent of the way, still within the catch.
        Queen().Activate(PocketAt(type) * 0.98f);
        world.Wait(0.7);
        // At 0.7 the coin is caught and the effect shows, but the pocket is still busy and nothing
        // has been told. The notice comes between 0.7 and 0.9.
        EXPECT_FALSE(pocket.IsHoleReadyToTurnOver());
        EXPECT_EQ(coinsTaken, before);
        EXPECT_TRUE(pocket.pocketedEffect->gameObject.IsActive());
        world.Wait(0.2);
        EXPECT_TRUE(pocket.IsHoleReadyToTurnOver());
        EXPECT_EQ(coinsTaken, before + 1);
        EXPECT_FALSE(Queen().isActive);
    }
}

TEST_F(PracticeBoard, ASlowStrikerSinksGreyWithAFoulButTellsNothing) {
    // The striker is set down without any speed, so the pocket surely catches it. It stays active,
    // shrunk and greyed, where a coin would be deactivated.
    striker->gameObject.SetPosition(PocketAt(CarromHoleType::BOTTOM_LEFT) * 0.98f);
    world.Wait(1);
    EXPECT_EQ(world.audio.timesPlayed["Gameplay_Foul"], 1);
    EXPECT_EQ(coinsTaken, 0);
    EXPECT_TRUE(striker->gameObject.IsActive());
    EXPECT_FLOAT_EQ(striker->gameObject.LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(striker->mySpriteRenderer->color.r, 0.7f);
}

// Straight at the queen from the middle of the baseline, as the lesson shows it, at any fair strength.
TEST_F(PracticeBoard, TheLessonsCoinSpotsArePocketedFromTheMiddleOfTheBaseline) {
    const TutorialSettings& lesson = TutorialSettings::Get();
    for (const Vec2 spot : {lesson.aimPower.coinPositionToKeep, lesson.pocket.coinPositionToKeep}) {
        for (const float power : {0.35f, 0.6f, 0.85f, 1.0f}) {
            const int before = coinsTaken;
            // Each of the eight shots starts afresh: the striker returns to the middle, and the
            // queen, which the last shot pocketed, is activated again and is the one coin in the
            // list.
            striker->ShowStrikerFromPos({});
            world.Wait(1);
            Queen().Activate(spot);
            carrom->coins = {Queen()};
            bool hasRested = false;
            // The handler refers to this round's own flag, so it must be replaced before each
            // shot.
            Power().onAllCoinStopAction = [&] { hasRested = true; };
            PullAndRelease(spot, power);
            // Without this check a pull too weak to fire would show up only as a wait that runs
            // out.
            ASSERT_TRUE(Power().IsHitted()) << power;
            ASSERT_TRUE(world.WaitUntil([&] { return hasRested; }, 20));
            EXPECT_EQ(coinsTaken, before + 1) << "from " << spot.x << ", " << spot.y << " at " << power;
        }
    }
}

TEST_F(PracticeBoard, OnlyAPullStrongEnoughShootsAndAWeakOneIsHeardAsARelease) {
    int presses = 0;
    int weakReleases = 0;
    Actions().strikerAimAction->pointerDownActions.Add(&world.Root(), [&] { ++presses; });
    Actions().strikerAimAction->pointerUpActions.Add(&world.Root(), [&] { ++weakReleases; });
    bool hasFired = false;
    Power().onActivate = [&] { hasFired = true; };

    const float weakest = striker->trajectory->minPowerOffset;
    PullAndRelease({0, 0}, weakest / 2);
    // The counts add up over the three pulls. A press on a free spot is heard twice, a press on a
    // covered one once: 2 after the weak pull, 3 after the covered press, 5 after the shot. The
    // weak releases stay at 1, since neither a covered press nor a real shot counts as one.
    EXPECT_EQ(std::tuple(presses, weakReleases, hasFired), std::tuple(2, 1, false));

    // On a spot that a coin takes, a press is still heard once, and the release does nothing.
    Queen().Activate(striker->gameObject.Position());
    PullAndRelease({0, 0}, 1);
    EXPECT_EQ(std::tuple(presses, weakReleases, hasFired), std::tuple(3, 1, false));

    // Taking the queen away frees the spot, and the same kind of pull now fires.
    Queen().Deactivate();
    PullAndRelease({0, 0}, 0.5f);
    EXPECT_EQ(std::tuple(presses, weakReleases, hasFired), std::tuple(5, 1, true));
}

TEST_F(PracticeBoard, AimingLeavesTheStrikerUntouchable) {
    Actions().ActivateAction(Actions().strikerAimAction);
    EXPECT_FALSE(striker->strikerButton->isInteractable);
}

TEST(PracticePocket, CatchesAboutItsPositionPlusItsOffset) {
    support::TestWorld world;
    support::SpawnBoardManagers(world.Root().CreateChild("Managers"));
    const Vec2 offset{-0.6f, -0.6f};
    // The return type is spelled out because a lambda without one would return the pocket by value
    // and not by reference.
    const board::HoleFactory addHole = [&](GameObject& object, CarromHoleType type) -> board::CarromHole& {
        board::CarromHole& pocket = object.Add<TutorialCarromHole>(type);
        // The offset is set while the board is being built, before the first step starts the
        // pocket.
        pocket.offset = offset;
        return pocket;
    };
    board::Carrom& carrom = board::BuildBoard(world.Root(), {.addHole = addHole, .isDrawn = false});
    int coinsTaken = 0;
    TutorialCarromHole::onCoinPocket.Add(&world.Root(), [&] { ++coinsTaken; });
    world.Step();

    board::Coin& queen = *carrom.allCoins.front();
    // The coin lies exactly on the shifted centre, which for the top right pocket is 0.6 further
    // in on both axes.
    queen.Activate(carrom.GetThisCarromHole(CarromHoleType::TOP_RIGHT)->gameObject.Position() + offset);
    world.Wait(1);
    EXPECT_EQ(coinsTaken, 1);
    EXPECT_FALSE(queen.isActive);
}

}  // namespace
}  // namespace game::challenge
