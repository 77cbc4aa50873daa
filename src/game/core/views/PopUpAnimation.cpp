/*
 * Opens and closes popups by posing their content along three curves, for movement, scale and
 * alpha. `ShowView` or a plain activation starts `Show`; `HideView` starts `Hide`, which switches
 * the object off at its end. Two flags record which call is in progress, and `OnEnable` and
 * `OnDisable` keep the shared count of open popups.
 */
#include "game/core/views/PopUpAnimation.h"

namespace game::core {

PopUpMotion PopUpMotion::Slide(Vec2 offset, bool canBeBack) {
    // A single scale key of 1 holds the content at full size throughout, in place of the default
    // bounce.
    return {.objectContentDefaultPos = offset,
            .objectContentHidePos = offset,
            .curveScale = {{0, 1}},
            .canBeBack = canBeBack};
}

PopUpAnimation::PopUpAnimation(GameObject& object, PopUpMotion initial)
    : Component(object), canBeBack(initial.canBeBack), motion(std::move(initial)) {
    if (GameObject* found = object.TryFind("dimmer")) dimmer = *found;
    // Starts the popup invisible and away from its place, so that the full layout does not flash
    // before the first tween step.
    Pose(motion.objectContentDefaultPos, 0);
}

void PopUpAnimation::ShowView() {
    if (gameObject.IsActive()) return;
    // This must be set before the activation, which runs `OnEnable`: there the flag prevents a
    // second `Show` from starting beside the one below.
    isShowViewCall = true;
    isHideViewCall = false;
    gameObject.SetActive(true);
    StartCoroutine(Show());
}

void PopUpAnimation::HideView() {
    if (isHideViewCall || !gameObject.IsActive()) return;
    isShowViewCall = false;
    isHideViewCall = true;
    StartCoroutine(Hide());
}

void PopUpAnimation::CancelHide() {
    if (!IsClosing()) return;
    isHideViewCall = false;
    // The running `Hide` has to stop, or it would still switch the object off at its end.
    StopAllCoroutines();
    StartCoroutine(Show());
}

void PopUpAnimation::OnEnable() {
    ++*openCount;
    isPanelOn = true;
    // From here on the object was switched on directly, without `ShowView`, so the tween is
    // started here.
    if (isShowViewCall) return;
    isHideViewCall = false;
    StartCoroutine(Show());
}

void PopUpAnimation::OnDisable() {
    --*openCount;
    isPanelOn = IsAnyOpen();
}

void PopUpAnimation::Update() {
    if (canBeBack && Input().backWentDown) HideView();
}

Routine PopUpAnimation::Show() {
    objectContent->SetLocalPosition(motion.objectContentDefaultPos);
    co_await Seconds(motion.startDelay);
    co_await Tween(
        motion.animationTime, [this](float progress) { Pose(motion.objectContentDefaultPos, progress); },
        Timing::Unscaled);
    CallAction();
}

Routine PopUpAnimation::Hide() {
    // Feeding `1 - progress` to the curves plays them backwards, while the content heads for the
    // hide position, which may differ from where it came in.
    co_await Tween(
        motion.animationTime, [this](float progress) { Pose(motion.objectContentHidePos, 1 - progress); },
        Timing::Unscaled);
    gameObject.SetActive(false);
}

void PopUpAnimation::Pose(Vec2 awayPosition, float progress) {
    // With the default curves, a progress of 0.6 already gives full alpha and a scale of 1.025,
    // just over full size; the scale settles at 1 when progress reaches 1.
    const float alpha = motion.curveAlpha.Evaluate(progress);
    objectContent.SetAlpha(alpha);
    if (dimmer) dimmer.SetAlpha(alpha);
    objectContent->SetLocalScale(motion.curveScale.Evaluate(progress));
    objectContent->SetLocalPosition(
        Lerp(awayPosition, motion.objectCenterPos, motion.curveMovement.Evaluate(progress)));
}

}  // namespace game::core
