/*
 * Runs a tween that moves, turns and scales its object around a rest pose. `Awake` records that
 * pose, `Pose` blends away from it, and `StopAnimation`, which also runs on disable, restores it.
 */
#include "game/shop/chests/ItemAvailableAnimation.h"

namespace game::shop {

ItemAvailableAnimation::Settings ItemAvailableAnimation::Tapping() {
    return {.position = {.start = {14, -26}}, .scale = {Vec2(1), Vec2(0.88f)}, .speed = 0.6f, .loopWaitTime = 0.25f};
}

void ItemAvailableAnimation::Awake() {
    defaultPosition = gameObject.LocalPosition();
    defaultRotation = gameObject.LocalRotation();
    defaultScale = gameObject.LocalScale();
}

void ItemAvailableAnimation::OnEnable() {
    if (settings.animateOnEnable) PlayAnimation();
}

void ItemAvailableAnimation::PlayAnimation() {
    // Ends a loop that is still running, as two loops would fight over the same pose.
    StopAllCoroutines();
    StartCoroutine(Animate());
}

void ItemAvailableAnimation::StopAnimation() {
    StopAllCoroutines();
    gameObject.SetLocalPosition(defaultPosition);
    gameObject.SetLocalRotation(defaultRotation);
    gameObject.SetLocalScale(defaultScale);
}

Routine ItemAvailableAnimation::Animate() {
    while (true) {
        co_await Tween(settings.speed, [this](float t) { Pose(t); });
        // Without looping, the object keeps its last pose until `StopAnimation`.
        if (!settings.loop) break;
        co_await Seconds(settings.loopWaitTime);
    }
}

void ItemAvailableAnimation::Pose(float t) {
    // The position track holds offsets, so it blends from zero and is added to the rest position.
    // Rotation and scale blend from the recorded values themselves.
    gameObject.SetLocalPosition(defaultPosition + settings.position.At(Vec2(0), t));
    gameObject.SetLocalRotation(settings.rotation.At(defaultRotation, t));
    gameObject.SetLocalScale(settings.scale.At(defaultScale, t));
}

}  // namespace game::shop
