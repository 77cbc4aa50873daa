/*
 * Pins the physics by numbers: bodies get a known push or shot, collider updates run, and force,
 * velocity, position or impact sounds are compared with values worked out beforehand. Tests of a
 * single body push it directly, while tests of contact place pieces on a `TestBoard` and shoot the
 * striker at them. Some let the board run for a time, others call the collider update themselves
 * to look between two updates. Many comparisons are exact, so a change in rounding or in the order
 * of arithmetic can fail them.
 */
#include "game/core/Values.h"
#include "game/physics/ContactPoint.h"
#include "game/physics/PhysicsManager.h"
#include "game/physics/PhysicsSetter.h"
#include "support/TestBoard.h"

namespace game::physics {
namespace {

using support::TestBoard;

void StepPhysics() {
    PhysicsManager::Instance->UpdateCollider();
}

// A change of this number means that this version cannot play online against the last.
TEST(Physics, ShotsGiveTheSameBitsInEveryBuildAndAtEveryFrameRate) {
    for (const double rate : {30, 60, 144}) EXPECT_EQ(support::HashOfShots(rate), 6973311321041601674u) << rate;
}

TEST(Physics, RoundsHalvesToEven) {
    // 0.0625f and 0.1875f are exact in binary, so 62.5 and 187.5 thousandths are true halves and
    // go to 62 and 188. 0.0005f is stored slightly above its half and therefore goes up to 0.001,
    // where an exact half would go to 0.
    const std::pair<float, float> cases[]{
        {1.23456f, 1.235f}, {0.0625f, 0.062f}, {0.1875f, 0.188f}, {0.0015f, 0.002f}, {0.0005f, 0.001f}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(core::RoundValueHelper::GetRoundedValue(value), rounded);
}

TEST(Physics, StaticFrictionComesOffAPushAndReversesAWeakOne) {
    TestBoard board;
    Rigidbody& body = *board.Place(1, {0, 0}).myRigidbody;
    // Static friction is 1 * 10 * 10 = 100. Pushes of 340, 100 and 40 thus leave 240, 0 and -60,
    // the last pointing backwards; the energy gives back the size alone, 60.
    body.SetProperties({.mass = 1, .gravity = 10, .coefficientOfStaticFriction = 10});
    for (const float push : {340, 100, 40}) {
        body.ResetToDefault();
        body.AddForce(push, {1, 0});
        EXPECT_EQ(body.CurrentForce().ToVector(), Vec2(push - 100, 0));
        EXPECT_NEAR(body.CalculateForceMagnitudeFromKineticEnergy(body.CurrentKineticEnergy()), std::abs(push - 100),
                    0.01);
    }
}

TEST(Physics, SmoothingHoldsBackTheFirstMove) {
    TestBoard board;
    board::Coin& coin = board.Place(1, {0, 0});
    coin.myRigidbody->SetProperties({.mass = 1, .smoothingFactor = 1});
    coin.myRigidbody->AddForce(120, {1, 0});
    StepPhysics();
    EXPECT_EQ(coin.myRigidbody->LinearVelocity(), Vec2(1, 0));
    EXPECT_EQ(coin.gameObject.Position(), Vec2(0.559f, 0));
}

TEST(Physics, AStruckCoinLeavesAlongTheLineOfCentres) {
    TestBoard board;
    for (const float cut : {0.0f, 30.0f, -60.0f}) {
        board.Clear();
        // The coin is placed so that a striker centred on the origin just touches it. The shot
        // runs up the line x = 0 through the origin, so at contact the line of centres is exactly
        // this direction: 90, 120 and 30 degrees for the three cuts.
        const Vec2 lineOfCentres = UnitVector(90 + cut);
        const board::Coin& coin = board.Place(1, lineOfCentres * (board::Striker::RADIUS + board::Coin::RADIUS));
        board.Shoot({0, -3.6f}, {0, 1}, 60000);
        ASSERT_TRUE(board.WaitUntil([&] { return coin.myRigidbody->IsMoving(); }, 2));
        EXPECT_LT(Angle(coin.myRigidbody->LinearVelocity(), lineOfCentres), 1.5f) << cut;
    }
    EXPECT_TRUE(board::Carrom::isBreak);
}

TEST(Physics, ACushionMirrorsAShotOnceAndTakesItsShareOfTheEnergy) {
    TestBoard board;
    const Rigidbody& body = *board.striker.myRigidbody;
    board.Shoot({3, 0}, {2, 1}, 60000);
    float energyBefore = 0;
    for (int step = 0; step < 100 && body.CurrentForce().direction.x > 0; ++step) {
        // Overwritten before each step, so after the loop it holds the energy from just before the
        // step that turned the striker round. The bound of 100 ends the loop if it never turns.
        energyBefore = body.CurrentKineticEnergy();
        StepPhysics();
    }
    EXPECT_LT(Angle(body.CurrentForce().direction, {-2, 1}), 0.1f);
    EXPECT_NEAR(body.CurrentKineticEnergy() / energyBefore, 0.84, 0.01);
    EXPECT_FLOAT_EQ(board.striker.gameObject.Position().x, board.carrom.cushions.max.x - board::Striker::RADIUS);
    // The striker now lies flush against the cushion. One more update must not count that touch as
    // a second impact.
    StepPhysics();
    EXPECT_EQ(board.audio.timesPlayed["Impact_Puck_Wall"], 1);
}

TEST(Physics, APieceThatIsOutOfPlayOrDestroyedIsNotInTheWay) {
    TestBoard board;
    board.Place(1, {0, -2}).myCollider->isActive = false;
    board.Place(2, {0, -1}).gameObject.Destroy();
    board.Step();
    board.Shoot({0, -3.6f}, {0, 1}, 60000);
    board.Wait(0.5);
    EXPECT_GT(board.striker.gameObject.Position().y, 0);
    EXPECT_EQ(board.audio.timesPlayed["Impact_Puck_Puck"], 0);
}

TEST(Physics, FindsTheContactPointEvenWithoutARoot) {
    EXPECT_EQ(GetPointOfIntersection({-2, 0}, {0, 0}, {0, 0}, 1), Vec2(-1, 0));
    // The line y = 2 passes a circle of radius 1 without meeting it, so the answer is the point
    // nearest the centre. The next case has no length at all and gives back its own point.
    EXPECT_EQ(GetPointOfIntersection({-2, 2}, {2, 2}, {0, 0}, 1), Vec2(0, 2));
    EXPECT_EQ(GetPointOfIntersection({3, 3}, {3, 3}, {0, 0}, 1), Vec2(3, 3));
}

TEST(Physics, ANewRecordIsStoredAndReachesACoinWhenItIsNextActivated) {
    TestBoard board;
    board::Coin& coin = board.Place(1, {0, 0});
    PhysicsSetter& setter = PhysicsManager::Instance->physicsSetter;
    // A copy, so the setter sees the new mass when `SetThisSetting` is called and not before.
    PhysicsProperties record = setter.currentPhysicsProperties;
    record.coinMass = 900;
    setter.SetThisSetting(record);

    EXPECT_EQ(board.preferences.GetString("Current_Physics_Settings"), base::ToJson(record));
    EXPECT_EQ(coin.myRigidbody->mass, 1100);
    coin.Activate({0, 0});
    EXPECT_EQ(coin.myRigidbody->mass, 900);
}

}  // namespace
}  // namespace game::physics
