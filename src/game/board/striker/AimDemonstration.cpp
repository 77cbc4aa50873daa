/*
 * Loops a hint that shows how to aim: a finger comes down on a phantom striker, pulls back, sways
 * and lifts off. Play places the object and restarts the routine, which moves the finger and the
 * aim line through Pull. Stop ends the routine and hides all three pictures, and the constructor
 * calls it so that nothing shows before the first Play.
 */
#include "game/board/striker/AimDemonstration.h"

#include "game/board/Layers.h"
#include "game/board/striker/AimLineImages.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerSettings.h"

namespace game::board {
namespace {

constexpr float kFingerSize = 1.5f;
constexpr Vec2 kFingerTip{0.3f, 0.92f};
constexpr float kHoverScale = 1.3f;
constexpr float kShownPower = 0.6f;
constexpr float kSwayDegrees = 18;
constexpr float kAimLength = 1.6f;

// Returns the object so that the layer can be set within the initialiser list, ahead of the
// pictures added there.
GameObject& OnDemonstrationLayer(GameObject& object) {
    object.layer = Layers::kDemonstration;
    return object;
}

}  // namespace

AimDemonstration::AimDemonstration(GameObject& object)
    : Component(OnDemonstrationLayer(object)),
      animationStriker(AimLineImages::AddPicture(object, {}, Vec2(2 * Striker::RADIUS), SortingOrder::kStriker)),
      fingerSprite(
          AimLineImages::AddPicture(object, "icons/hand", Vec2(kFingerSize), SortingOrder::kDemonstration, kFingerTip)),
      aimLine(OnDemonstrationLayer(object.CreateChild("aimLine")).Add<AimLineImages>()) {
    aimLine->SetAimLength(kAimLength);
    Stop();
}

void AimDemonstration::Play(Vec2 position, float rotation, Sprite strikerSprite) {
    gameObject.SetPosition(position);
    gameObject.SetRotation(rotation);
    animationStriker.sprite = std::move(strikerSprite);
    animationStriker.color.a = 1;
    fingerSprite.gameObject.SetActive(true);
    Restart(clip, StrikerAimPower());
}

void AimDemonstration::Stop() {
    clip.Stop();
    fingerSprite.gameObject.SetActive(false);
    aimLine->gameObject.SetActive(false);
    // The phantom striker is hidden by its alpha, which Play sets back to 1; the finger and the
    // line are switched off as objects.
    animationStriker.color.a = 0;
}

Routine AimDemonstration::StrikerAimPower() {
    // At 0 the finger is transparent and 1.3 times its size, as if held above the board; at 1 it
    // is opaque and at full size. Running it backwards lifts the finger.
    const auto lower = [this](float t) {
        fingerSprite.color.a = t;
        fingerSprite.gameObject.SetLocalScale(Lerp(kHoverScale, 1.0f, t));
    };
    while (true) {
        // The previous round left the finger pulled back, so it has to return to the striker
        // before it comes down again.
        fingerSprite.gameObject.SetLocalPosition(Vec2(0));
        co_await Tween(0.4f, [&](float t) { lower(ease::Out().Evaluate(t)); });
        co_await Tween(0.9f, [&](float t) { Pull(ease::InOut().Evaluate(t), 0); });
        // One full sine wave: the angle goes to 18 degrees, back through 0 to -18 and ends at 0,
        // so the sway joins the straight pull without a jump.
        co_await Tween(1.4f, [&](float t) { Pull(1, kSwayDegrees * std::sin(2 * kPi * ease::InOut().Evaluate(t))); });
        aimLine->gameObject.SetActive(false);
        co_await Tween(0.3f, [&](float t) { lower(1 - t); });
        co_await Seconds(0.6f);
    }
}

void AimDemonstration::Pull(float share, float angle) {
    const StrikerSettings& settings = StrikerSettings::Get();
    const Vec2 range = settings.distanceRangeFromStrikerForPower;
    // With a range of 1 to 3, a full share pulls 2.2 back, which is power 0.6. Half a share pulls
    // 1.1, which is power 0.05.
    const float distance = share * Lerp(range.x, range.y, kShownPower);
    const float power = InverseLerp(range.x, range.y, distance);
    fingerSprite.gameObject.SetLocalPosition(Rotated({0, -distance}, angle));
    // The line stays hidden until the pull is strong enough to reach minPowerOffset.
    aimLine->gameObject.SetActive(power >= settings.minPowerOffset);
    aimLine->Draw(power, angle);
}

}  // namespace game::board
