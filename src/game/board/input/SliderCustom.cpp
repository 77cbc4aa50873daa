/*
 * Lets the player drag a handle along a track and reports where it is, 0 at the left end and 1 at
 * the right. The handle and the track feed the same handlers, the track only while the
 * tap-to-place setting is on. Pointer moves go through Follow, which announces the value; SetValue
 * alone moves the handle silently.
 */
#include "game/board/input/SliderCustom.h"

#include "game/core/data/DataManager.h"

namespace game::board {
namespace {

constexpr float kRestScale = 1;
constexpr float kPressedScale = 1.16f;
constexpr float kScaleSeconds = 0.14f;

}  // namespace

SliderCustom::SliderCustom(GameObject& object) : Component(object) {
    Listen(rtHandle, [] { return true; });
    Listen(Find("sliderTrack"), []() -> bool { return core::DataManager::Instance->TapToPlaceStriker; });
}

// The condition is asked at each event, not once here, so a changed setting takes effect at the
// next touch.
void SliderCustom::Listen(PointerArea area, bool (*isAllowed)()) {
    area.On(PointerEvent::Phase::Down, this, [this, isAllowed](const PointerEvent& event) {
        if (isAllowed()) OnDown(event);
    });
    area.On(PointerEvent::Phase::Drag, this, [this, isAllowed](const PointerEvent& event) {
        if (isAllowed()) OnDrag(event);
    });
    area.On(PointerEvent::Phase::Up, this, [this, isAllowed](const PointerEvent& event) {
        if (isAllowed()) OnUp(&event);
    });
}

void SliderCustom::OnDisable() {
    // Hidden under the finger, as when the time runs out, it never sees the release.
    isPointerDown = false;
    // A tween cut short here could leave the handle enlarged.
    ResetAnimTarget();
}

void SliderCustom::SetValue(float newValue) {
    value = newValue;
    // Only the handle is held to the track; value keeps what was given. On a track 400 wide, 0.75
    // puts the handle 100 right of the middle.
    rtHandle.SetLocalPosition({(Clamp01(value) - 0.5f) * rtSlider.Size().x, 0});
}

void SliderCustom::OnDown(const PointerEvent& event) {
    if (!isInteractable) return;
    // A second press during a drag neither moves the handle nor restarts the animation, but still
    // raises the events below.
    if (!std::exchange(isPointerDown, true)) {
        Follow(event.position);
        DownAnim();
    }
    actionsToCallOnDown.Raise();
    onPointerDown.Raise();
}

void SliderCustom::OnDrag(const PointerEvent& event) {
    if (isInteractable && isPointerDown) Follow(event.position);
}

void SliderCustom::OnUp(const PointerEvent* event) {
    if (!isInteractable) return;
    if (isPointerDown) {
        // Without an event the press ends at the last value.
        if (event) Follow(event->position);
        onValueChangedComplete.Raise(value);
        UpAnim();
        isPointerDown = false;
    }
    actionsToCallOnUp.Raise();
}

void SliderCustom::Follow(Vec2 canvasPoint) {
    const float halfWidth = rtSlider.Size().x / 2;
    // Undoes the placing in SetValue: 100 right of the middle on a track 400 wide gives 300 / 400
    // = 0.75.
    SetValue(InverseLerp(-halfWidth, halfWidth, rtSlider.InverseTransformPoint(canvasPoint).x));
    onValueChanged.Raise(value);
}

void SliderCustom::ResetAnimTarget() {
    scaleCoroutine.Stop();
    targetAnim.SetLocalScale(kRestScale);
}

void SliderCustom::DownAnim() {
    Restart(scaleCoroutine, ScaleHandle(kPressedScale, ease::OutBack()));
}

void SliderCustom::UpAnim() {
    Restart(scaleCoroutine, ScaleHandle(kRestScale, ease::Out()));
}

Routine SliderCustom::ScaleHandle(float to, const Curve& curve) {
    // Starts from the present scale, so a quick release shrinks the handle from the size it has
    // reached, without a jump.
    const float from = targetAnim.LocalScale().x;
    co_await Tween(kScaleSeconds,
                   [&](float t) { targetAnim.SetLocalScale(LerpUnclamped(from, to, curve.Evaluate(t))); });
}

}  // namespace game::board
