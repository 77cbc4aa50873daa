/*
 * Shakes an object by placing it at a random offset from a remembered home position, for a set
 * time and with a strength that follows a curve.
 */
#include "game/shop/tweens/ObjectShakeAnimation.h"

namespace game::shop {

ObjectShakeAnimation::ObjectShakeAnimation(GameObject& object, Settings settings)
    : Component(object), settings(std::move(settings)) {
    if (!this->settings.shakeObject) this->settings.shakeObject = object;
}

void ObjectShakeAnimation::OnEnable() {
    // Must come before the shake, which measures from this position. When the setting is off, the
    // position read in Awake stays in force.
    if (settings.setPosOnEnabled) defPos = settings.shakeObject->LocalPosition();
    if (settings.animateOnEnable) Shake();
}

void ObjectShakeAnimation::Shake() {
    Restart(shake, Tween(settings.time, [this](float progress) {
                // With the default curve and strength, the share is 1 at progress 0 and 0 at
                // progress 1, where the object is exactly home again.
                const float share =
                    LerpUnclamped(settings.strength.x, settings.strength.y, settings.shakeCurve.Evaluate(progress));
                settings.shakeObject->SetLocalPosition(defPos + Random::InsideUnitCircle() * settings.radius * share);
            }));
}

}  // namespace game::shop
