/*
 * Runs the shop's animation components, and one from the core views, on a single object in a test
 * world and samples them at chosen moments. Each test adds a component, waits until the middle of
 * its run and again until after its end, and compares position, scale, colour or particles. The
 * waits are tied to the durations in use, so a changed default length shifts what a sample should
 * show. Several tests go round twice or restart midway, to show that nothing is left over from the
 * earlier run.
 */
#include "engine/render/ParticleSystem.h"
#include "game/core/views/MoveWithCurveCoroutine.h"
#include "game/shop/rewards/ParticleCoinEffect.h"
#include "game/shop/tweens/AnimateScaleWithCurve.h"
#include "game/shop/tweens/MoveAnimation.h"
#include "game/shop/tweens/ObjectShakeAnimation.h"
#include "game/shop/tweens/ParticleMoveAnimation.h"
#include "game/shop/tweens/UIImageColorLerpAnimation.h"
#include "support/TestWorld.h"

namespace game::shop {
namespace {

struct Tweens : testing::Test {
    support::TestWorld game;
    GameObject& object = game.Root().CreateChild("tweened");
};

TEST_F(Tweens, ScaleRunsWhileTimeStandsStillThenRestsAndCanRunAgain) {
    // With the scale at zero, scaled time does not advance, so the animation can only progress on
    // unscaled time.
    Time::SetScale(0);
    auto& scale = object.Add<AnimateScaleWithCurve>(ScaleAnimationProfiles{.endSize = Vec2(4)}, false);
    // The second pass finds the component disabled by the first, so Animate has to enable it
    // again.
    for (int pass = 0; pass < 2; ++pass) {
        // The idle wait separates the time of adding from the time of Animate, so a run timed from
        // the wrong moment would miss the value sampled below.
        game.Wait(0.2);
        scale.Animate();
        game.Wait(0.5);
        EXPECT_NEAR(object.LocalScale().x, 2, 0.15);
        game.Wait(0.6);
        EXPECT_FALSE(scale.IsEnabled());
        EXPECT_EQ(object.LocalScale(), Vec2(1));
    }
}

TEST_F(Tweens, ShakeEndsAtHomeEvenWhenRestartedMidway) {
    object.SetLocalPosition({3, 4});
    auto& shake = object.Add<ObjectShakeAnimation>(ObjectShakeAnimation::Settings{.animateOnEnable = true});
    game.Wait(0.3);
    EXPECT_NE(object.LocalPosition(), Vec2(3, 4));
    // Restarted while the object is displaced. Taking the current position as home would leave it
    // off (3, 4) at the end.
    shake.Shake();
    game.Wait(1.1);
    EXPECT_EQ(object.LocalPosition(), Vec2(3, 4));
}

TEST_F(Tweens, MoveShowsRestsHalfWayAndHidesBackAtTheStart) {
    object.SetActive(false);
    // The object is inactive at this point, so playing must also activate it.
    object
        .Add<MoveAnimation>(
            MoveAnimation::Settings{.startPos{-5, 0}, .midPosForStop{1, 0}, .endPos{5, 0}, .waitTime = 1})
        .PlayAniamtion();
    game.Wait(1);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(object.LocalPosition(), Vec2(1, 0));
    // 2.2 s after the start the rest of one second is over and the object is hidden. It stands at
    // startPos, x = -5, and not at endPos.
    game.Wait(1.2);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(object.LocalPosition(), Vec2(-5, 0));
}

TEST_F(Tweens, HidingAColourLoopRestoresItsStartAndShowingResumesIt) {
    const auto& sprite = object.Add<SpriteRenderer>("effects/disc", Vec2(1), 0);
    object.Add<UIImageColorLerpAnimation>(UIImageColorLerpAnimation::Settings{
        .animationStartColor = kRed, .animationEndColor = kGreen, .isOnEnable = true});
    for (int pass = 0; pass < 2; ++pass) {
        object.SetActive(true);
        game.Wait(1.5);
        EXPECT_GT(sprite.color.g, 0.9f);
        object.SetActive(false);
        // Read straight after the object is hidden, with no wait, so the colour has to be restored
        // as part of the deactivation.
        EXPECT_EQ(sprite.color, kRed);
    }
}

TEST_F(Tweens, ParticlesFlyToTheTargetAndDieThere) {
    object.SetLocalPosition({100, 0});
    // A lifetime of 60 s keeps the particles from dying of age, so their absence at 1.5 s must
    // come from arriving.
    auto& system = object.Add<ParticleSystem>(ParticleSettings{.lifetime{60, 60}, .speed{20, 20}});
    object.Add<ParticleMoveAnimation>(ParticleMoveAnimation::Settings{.speed = 100});
    system.Emit(10);
    game.Wait(0.5);
    ASSERT_EQ(system.Particles().size(), 10u);
    // Half a second at 100 units per second is 50, measured from the emitter at x = 100 towards
    // the origin. The margin of 15 leaves room for the particles' own speed of 20, which adds at
    // most 10 in that time.
    EXPECT_NEAR(system.Particles()[0].position.x, -50, 15);
    game.Wait(1);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(Tweens, AStoppedCurveMoveIsNotRestartedByBeingShown) {
    auto& move = object.Add<core::MoveWithCurveCoroutine>(core::MoveWithCurveCoroutine::Settings{.endPos{10, 0}});
    game.Wait(1.5);
    EXPECT_NEAR(object.LocalPosition().x, 5, 1);

    move.StopAnimation();
    object.SetActive(false);
    // Showing an object again must not start a move that was stopped, so x stays 0 until
    // PlayAniamtion is called.
    object.SetActive(true);
    game.Wait(0.5);
    EXPECT_EQ(object.LocalPosition().x, 0);

    move.PlayAniamtion();
    game.Wait(0.5);
    EXPECT_NEAR(object.LocalPosition().x, 5, 1);
}

TEST_F(Tweens, CoinsRestJustInsideTheirRing) {
    const auto& effect =
        object.Add<ParticleCoinEffect>(ParticleCoinEffect::Settings{.circleRadius = 1, .edgeBorder = 0.2f});
    // Each axis moves 0.2 towards zero: 0.6 becomes 0.4 and -0.8 becomes -0.6. In the second pair
    // -0.1 would become 0.1, across zero, so the 0.2 is taken off again and it stays -0.1.
    for (const auto& [direction, place] : {std::pair{Vec2{0.6f, -0.8f}, Vec2{0.4f, -0.6f}},
                                           // Raised past zero, and so lowered again.
                                           {Vec2{-0.1f, 0.995f}, Vec2{-0.1f, 0.795f}}}) {
        const Vec2 border = effect.Border(direction);
        EXPECT_NEAR(border.x, place.x, 1e-5f);
        EXPECT_NEAR(border.y, place.y, 1e-5f);
    }
}

}  // namespace
}  // namespace game::shop
