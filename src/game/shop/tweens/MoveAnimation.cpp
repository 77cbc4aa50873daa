/*
 * Moves an object from its start to a resting point and on to its end in one routine, then hides
 * the component's own object, whose disabling puts the moved one back at its start.
 */
#include "game/shop/tweens/MoveAnimation.h"

namespace game::shop {

MoveAnimation::MoveAnimation(GameObject& object, Settings settings) : Component(object), settings(std::move(settings)) {
    // Needs `this->`, because the plain name means the parameter, which has already been moved
    // from.
    if (!this->settings.moveObject) this->settings.moveObject = object;
}

void MoveAnimation::PlayAniamtion() {
    gameObject.SetActive(true);
    Restart(move, Move());
}

void MoveAnimation::StopAnimation() {
    if (settings.moveObject) settings.moveObject->SetLocalPosition(settings.startPos);
    move.Stop();
}

Routine MoveAnimation::Move() {
    co_await Leg(settings.startPos, settings.midPosForStop);
    co_await Seconds(settings.waitTime);
    co_await Leg(settings.midPosForStop, settings.endPos);
    gameObject.SetActive(false);
}

Routine MoveAnimation::Leg(Vec2 from, Vec2 to) {
    // Each leg gets half of the time: with a speed of 1 and a wait of 0.5, the legs take 0.5
    // seconds each and the whole run 1.5.
    return Tween(settings.speed / 2, [this, from, to](float progress) {
        settings.moveObject->SetLocalPosition(LerpUnclamped(from, to, settings.moveCurve.Evaluate(progress)));
    });
}

}  // namespace game::shop
