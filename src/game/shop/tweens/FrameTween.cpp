/*
 * Counts progress up from 0 in each enabled frame and, on reaching 1, ends the pass through hooks
 * that the derived tweens override.
 */
#include "game/shop/tweens/FrameTween.h"

namespace game::shop {

FrameTween::FrameTween(GameObject& object, bool startsEnabled, Timing timing) : Component(object), timing(timing) {
    SetEnabled(startsEnabled);
}

void FrameTween::Update() {
    if (isHalted) return;
    progress += speed * (timing == Timing::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime());
    if (progress < 1) {
        Apply(progress);
        return;
    }
    // What progress ran past 1 is dropped, so a looping tween begins its next pass at exactly 0.
    Rewind();
    OnPassEnd();
    if (useLoop) return;
    if (disableScriptAfterAnimation) {
        SetEnabled(false);
    } else {
        Halt();
    }
    OnFinished();
}

}  // namespace game::shop
