/*
 * Advances a progress by time and speed and puts the object at the matching point of the curve; a
 * speed of 2 completes a run in half a second.
 */
#include "game/board/effects/MoveWithCurveOptimized.h"

namespace game::board {

void MoveWithCurveOptimized::Animate() {
    SetEnabled(true);
    gameObject.SetLocalPosition(path.startPos);
}

void MoveWithCurveOptimized::Update() {
    if (isStopped) return;
    progress += Time::DeltaTime() * path.speed;
    if (progress >= 1) return Finish();
    // Unclamped, so that a curve that overshoots can carry the object past either end.
    gameObject.SetLocalPosition(LerpUnclamped(path.startPos, path.endPos, path.animationCurve.Evaluate(progress)));
}

void MoveWithCurveOptimized::Finish() {
    progress = 0;
    // A looping path starts over without raising afterAnimaton.
    if (path.useLoop) return;
    if (path.disableScriptAfterAnimation) {
        SetEnabled(false);
    } else {
        isStopped = true;
    }
    afterAnimaton.Raise();
}

void MoveWithCurveOptimized::OnDisable() {
    gameObject.SetLocalPosition(path.onDisablePos);
    progress = 0;
}

}  // namespace game::board
