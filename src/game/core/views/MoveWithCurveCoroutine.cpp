/*
 * Moves an object between two positions in passes, each made of a pause, a tween along the curve
 * and a resting position. `isOn` decides whether `Loop` goes on, and `loop` holds the one running
 * routine, which each start replaces.
 */
#include "game/core/views/MoveWithCurveCoroutine.h"

namespace game::core {

MoveWithCurveCoroutine::MoveWithCurveCoroutine(GameObject& object, Settings settings)
    : Component(object), settings(std::move(settings)) {
    // The parameter of the same name has already been moved from, so `this->` is needed to reach
    // the member.
    if (!this->settings.moveObject) this->settings.moveObject = object;
}

void MoveWithCurveCoroutine::OnEnable() {
    // With `isOn` false, after a stop or a finished single pass, the routine ends without moving
    // anything.
    if (settings.playOnEnable) Restart(loop, Loop());
}

void MoveWithCurveCoroutine::PlayAniamtion() {
    isOn = true;
    Restart(loop, Loop());
}

void MoveWithCurveCoroutine::StopAnimation() {
    isOn = false;
    settings.moveObject->SetLocalPosition(settings.startPos);
    loop.Stop();
}

Routine MoveWithCurveCoroutine::Loop() {
    while (isOn) {
        co_await Seconds(settings.waitTime);
        co_await Tween(settings.speed, [this](float progress) { Place(progress); });
        // `disablePos` is a point on the curve, not a coordinate: with the linear curve, 0 puts
        // the object back at `startPos` and 1 leaves it at `endPos`.
        Place(settings.disablePos);
        if (!settings.isLoopable) isOn = false;
    }
}

void MoveWithCurveCoroutine::Place(float progress) {
    // Unclamped, so a curve may overshoot: a value of 1.2 between 0 and 100 places the object at
    // 120.
    settings.moveObject->SetLocalPosition(
        LerpUnclamped(settings.startPos, settings.endPos, settings.moveCurve.Evaluate(progress)));
}

}  // namespace game::core
