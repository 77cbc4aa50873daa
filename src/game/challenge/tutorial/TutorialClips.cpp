/*
 * Animates the three board demonstrations by posing the one phantom striker and the pointer
 * pictures that `TutorialManager` owns. Every position is local to `animationParent`, so zero is
 * wherever the lesson has put that parent. Each routine first makes the phantom visible, then its
 * own pointer, and then loops without returning. None hides its pictures at the end;
 * `TutorialManager::ResetSprites` does that.
 */
#include "game/challenge/tutorial/TutorialClips.h"

#include "game/board/striker/AimLineImages.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "game/challenge/tutorial/TutorialViews.h"

namespace game::challenge::clips {
namespace {

constexpr float kMiddle = 0.5f;
/// As a share of the baseline, on either side of its middle.
constexpr float kSlideReach = 0.4f;
constexpr float kSlideSeconds = 0.9f;
constexpr float kPressSeconds = 0.3f;
constexpr float kRestSeconds = 0.4f;
constexpr float kGhostAlpha = 0.45f;
constexpr float kArrowHeight = 0.95f;
constexpr float kArrowBob = 0.18f;
constexpr float kShownPower = 0.6f;
constexpr float kSwayDegrees = 14;

// Takes the picture from the seat's real striker, so that the phantom looks the same. Setting both
// colours also undoes the zero alpha that `ResetSprites` leaves behind.
void ShowStriker(TutorialManager& lesson, float alpha) {
    DemonstrationStriker& striker = lesson.tutorialAnimationStriker;
    striker.spriteRenderer->sprite = lesson.tutorialPlayer->striker->mySpriteRenderer->sprite;
    striker.spriteRenderer->color = kWhite.WithAlpha(alpha);
    striker.normalCircle->color = kWhite.WithAlpha(alpha);
    striker.gameObject->SetLocalPosition(Vec2(0));
}

// At 0 the finger is transparent and at its hover scale; at 1 it is opaque and at full size.
// Running `t` backwards lifts it again.
void Press(SpriteRenderer& finger, float t) {
    finger.color.a = t;
    finger.gameObject.SetLocalScale(Lerp(TutorialView::kHoverScale, 1.0f, t));
}

}  // namespace

// The one driver of the placing demonstration: the striker on the board and the handle on the slider stand at the
// same share of their tracks, and the two hands press together.
Routine StrikerSlide(TutorialManager& lesson) {
    ShowStriker(lesson, 1);
    GameObject& striker = *lesson.tutorialAnimationStriker.gameObject;
    SpriteRenderer& hand = *lesson.handSprite;
    const TutorialView& view = *lesson.tutorialView;
    const board::PlayerSide& side = *lesson.tutorialPlayer->side;
    const float halfLength = Distance(side.left.Position(), side.right.Position()) / 2;
    hand.gameObject.SetActive(true);
    float share = kMiddle;
    float press = 0;
    const auto pose = [&] {
        // A share of 0.5 is the middle, at x = 0. The ends of the slide, 0.1 and 0.9, come out at
        // -0.8 and +0.8 of `halfLength`, short of the ends of the baseline.
        const Vec2 at{(share - kMiddle) * 2 * halfLength, 0};
        striker.SetLocalPosition(at);
        hand.gameObject.SetLocalPosition(at);
        Press(hand, press);
        view.PoseSliderDemonstration(share, press);
    };
    // `from` is copied when the slide is made, so each one begins where the last one ended.
    // `share` itself stays a reference, because `pose` reads it. The slide from 0.1 to 0.9 covers
    // twice the way of its neighbours in the same time, and so runs twice as fast.
    const auto slide = [&](float to) {
        return Tween(kSlideSeconds, [&, from = share, to](float t) {
            share = Lerp(from, to, ease::InOut().Evaluate(t));
            pose();
        });
    };
    const auto pressTo = [&](float to) {
        return Tween(kPressSeconds, [&, from = press, to](float t) {
            press = Lerp(from, to, t);
            pose();
        });
    };
    while (true) {
        share = kMiddle;
        press = 0;
        pose();
        co_await pressTo(1);
        co_await slide(kMiddle - kSlideReach);
        co_await slide(kMiddle + kSlideReach);
        co_await slide(kMiddle);
        co_await pressTo(0);
        co_await Seconds(kRestSeconds);
    }
}

Routine PlaceStriker(TutorialManager& lesson) {
    ShowStriker(lesson, kGhostAlpha);
    SpriteRenderer& arrow = *lesson.arrowSprite;
    arrow.gameObject.SetActive(true);
    arrow.gameObject.SetLocalRotation(180);
    while (true) {
        co_await Tween(1.2f, [&](float t) {
            // One whole sine wave per tween starts and ends at zero, so the loop repeats without a
            // jump. The arrow moves between 0.77 and 1.13, and the striker's alpha between 0.2 and
            // 0.7, while its ring stays at 0.45.
            const float bob = std::sin(2 * kPi * t);
            arrow.gameObject.SetLocalPosition({0, kArrowHeight + kArrowBob * bob});
            lesson.tutorialAnimationStriker.spriteRenderer->color.a = kGhostAlpha + 0.25f * bob;
        });
    }
}

Routine StrikerAimPower(TutorialManager& lesson) {
    ShowStriker(lesson, 1);
    SpriteRenderer& finger = *lesson.fingerSprite;
    board::AimLineImages& line = *lesson.tutorialAnimationStriker.aimLine;
    finger.gameObject.SetActive(true);
    const board::StrikerSettings& settings = board::StrikerSettings::Get();
    // `share` is how much of the shown pull has been made, and the distance is turned back into a
    // power over the settings' range. With a range of 1 to 3, the full pull is 2.2 long and gives
    // 0.6, while half of it, 1.1, gives only 0.05.
    const auto pull = [&](float share, float angle) {
        const Vec2 range = settings.distanceRangeFromStrikerForPower;
        const float distance = share * Lerp(range.x, range.y, kShownPower);
        const float power = InverseLerp(range.x, range.y, distance);
        finger.gameObject.SetLocalPosition(Rotated({0, -distance}, angle));
        // The line stays hidden until the pull reaches the least power, so it appears some way
        // into the movement.
        line.gameObject.SetActive(power >= settings.minPowerOffset);
        line.Draw(power, angle);
    };
    while (true) {
        finger.gameObject.SetLocalPosition(Vec2(0));
        co_await Tween(0.4f, [&](float t) { Press(finger, ease::Out().Evaluate(t)); });
        co_await Tween(0.9f, [&](float t) { pull(ease::InOut().Evaluate(t), 0); });
        // The sway begins and ends at angle 0, which joins it to the straight pull before it. In
        // between it reaches 14 degrees to either side.
        co_await Tween(1.4f, [&](float t) { pull(1, kSwayDegrees * std::sin(2 * kPi * ease::InOut().Evaluate(t))); });
        line.gameObject.SetActive(false);
        co_await Tween(0.3f, [&](float t) { Press(finger, 1 - t); });
        co_await Seconds(0.6);
    }
}

}  // namespace game::challenge::clips
