/*
 * Turns presses on the board's touch area into the press and release of a striker button. The
 * press looks for a usable striker near the pointer and remembers it, and the release goes to that
 * one wherever the pointer is by then. Each callback, once set, replaces its half of this.
 */
#include "game/board/input/InputButtonUI.h"

#include "engine/queries/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/board/Layers.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/core/match/CameraManager.h"

namespace game::board {

InputButtonUI::InputButtonUI(GameObject& object) : Component(object) {
    const PointerArea area(object);
    area.On(PointerEvent::Phase::Down, this, [this](const PointerEvent& event) { OnPointerDown(event.position); });
    area.On(PointerEvent::Phase::Up, this, [this](const PointerEvent&) { OnPointerUp(); });
}

void InputButtonUI::OnPointerDown(Vec2 canvasPoint) {
    if (downEvent) return Call(downEvent);
    // Otherwise a press on the empty board would end with a release on the striker pressed before.
    strikerButton = nullptr;
    const Vec2 point = core::CameraManager::Instance->mainCamera->ScreenToWorldPoint(canvasPoint);
    // The overlap already counts from a collider's edge. With a press radius of 1.5 and a striker
    // radius of 0.5, a reach of 1 finds strikers whose centre is up to 1.5 away.
    const float reach = StrikerSettings::Get().pressRadius - Striker::RADIUS;
    for (const Collider2D* collider : Physics2D::OverlapCircleAll(point, reach, kMaskStriker)) {
        // Another seat's striker may still be lying there.
        auto* button = collider->gameObject.Get<StrikerButton>();
        if (button && button->isInteractable) strikerButton = button;
    }
    if (strikerButton) strikerButton->OnPress();
}

void InputButtonUI::OnPointerUp() {
    if (upEvent) return Call(upEvent);
    if (strikerButton) strikerButton->OnRelease();
}

}  // namespace game::board
