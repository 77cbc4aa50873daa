#include "game/challenge/tutorial/TutorialClips.h"

#include "game/board/striker/AimLineImages.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/challenge/tutorial/TutorialPlayer.h"

namespace game::challenge::clips {
namespace {

constexpr float kSlideReach = 2.2f;
constexpr float kHoverScale = 1.3f;
constexpr float kGhostAlpha = 0.45f;
constexpr float kArrowHeight = 0.95f;
constexpr float kArrowBob = 0.18f;
constexpr float kShownPower = 0.6f;
constexpr float kSwayDegrees = 14;

void ShowStriker(TutorialManager& lesson, float alpha) {
    DemonstrationStriker& striker = lesson.tutorialAnimationStriker;
    striker.spriteRenderer->sprite = lesson.tutorialPlayer->striker->mySpriteRenderer->sprite;
    striker.spriteRenderer->color = kWhite.WithAlpha(alpha);
    striker.normalCircle->color = kWhite.WithAlpha(alpha);
    striker.gameObject->SetLocalPosition(Vec2(0));
}

void Press(SpriteRenderer& finger, float t) {
    finger.color.a = t;
    finger.gameObject.SetLocalScale(Lerp(kHoverScale, 1.0f, t));
}

}  // namespace

Routine StrikerSlide(TutorialManager& lesson) {
    ShowStriker(lesson, 1);
    GameObject& striker = *lesson.tutorialAnimationStriker.gameObject;
    SpriteRenderer& hand = *lesson.handSprite;
    hand.gameObject.SetActive(true);
    const auto slide = [&](float from, float to) {
        return Tween(0.9f, [&, from, to](float t) {
            const Vec2 at{Lerp(from, to, ease::InOut().Evaluate(t)), 0};
            striker.SetLocalPosition(at);
            hand.gameObject.SetLocalPosition(at);
        });
    };
    while (true) {
        hand.gameObject.SetLocalPosition(Vec2(0));
        co_await Tween(0.3f, [&](float t) { Press(hand, t); });
        co_await slide(0, -kSlideReach);
        co_await slide(-kSlideReach, kSlideReach);
        co_await slide(kSlideReach, 0);
        co_await Tween(0.3f, [&](float t) { Press(hand, 1 - t); });
        co_await Seconds(0.4);
    }
}

Routine PlaceStriker(TutorialManager& lesson) {
    ShowStriker(lesson, kGhostAlpha);
    SpriteRenderer& arrow = *lesson.arrowSprite;
    arrow.gameObject.SetActive(true);
    arrow.gameObject.SetLocalRotation(180);
    while (true) {
        co_await Tween(1.2f, [&](float t) {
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
    const auto pull = [&](float share, float angle) {
        const Vec2 range = settings.distanceRangeFromStrikerForPower;
        const float distance = share * Lerp(range.x, range.y, kShownPower);
        const float power = InverseLerp(range.x, range.y, distance);
        finger.gameObject.SetLocalPosition(Rotated({0, -distance}, angle));
        line.gameObject.SetActive(power >= settings.minPowerOffset);
        line.Draw(power, angle);
    };
    while (true) {
        finger.gameObject.SetLocalPosition(Vec2(0));
        co_await Tween(0.4f, [&](float t) { Press(finger, ease::Out().Evaluate(t)); });
        co_await Tween(0.9f, [&](float t) { pull(ease::InOut().Evaluate(t), 0); });
        co_await Tween(1.4f, [&](float t) { pull(1, kSwayDegrees * std::sin(2 * kPi * ease::InOut().Evaluate(t))); });
        line.gameObject.SetActive(false);
        co_await Tween(0.3f, [&](float t) { Press(finger, 1 - t); });
        co_await Seconds(0.6);
    }
}

}  // namespace game::challenge::clips
