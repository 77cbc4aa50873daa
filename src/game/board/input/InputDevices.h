/*
 * Presents the engine's one pointer as either a mouse or a finger. Both read the same input state
 * and raise the same events through the shared update; they differ in the position and movement
 * they report while nothing is pressed. An inactive device raises nothing, which is how the
 * manager chooses between them.
 */
#pragma once

#include "game/Game.h"

namespace game::board {

enum class InputType { PC, MOBILE };

/// A pointing device. While its object is active it raises the input manager's events.
class BaseInput : public Component {
public:
    BaseInput(GameObject& object, InputType type) : Component(object), type(type) {}

    virtual Vec2 GetPointerPosition() const = 0;
    virtual Vec2 GetPointerDelta() const = 0;
    bool IsPointerDown() const { return Input().isPointerHeld; }
    float GetPointerDeltaX() const { return GetPointerDelta().x; }
    float GetPointerDeltaY() const { return GetPointerDelta().y; }

    const InputType type;

private:
    void Update() override;
};

/// A finger, which has no position between touches.
class MobileInput final : public BaseInput {
public:
    explicit MobileInput(GameObject& object) : BaseInput(object, InputType::MOBILE) {}

    Vec2 GetPointerPosition() const override { return IsTouching() ? Input().pointerPosition : Vec2(0); }
    Vec2 GetPointerDelta() const override { return IsTouching() ? Input().pointerDelta : Vec2(0); }

private:
    // On release the pointer is no longer held, so without the second test whoever handles the
    // release would read the position as 0.
    static bool IsTouching() { return Input().isPointerHeld || Input().pointerWentUp; }
};

// A mouse, whose position also counts while no button is held.
class PCInput final : public BaseInput {
public:
    explicit PCInput(GameObject& object) : BaseInput(object, InputType::PC) {}

    Vec2 GetPointerPosition() const override { return Input().pointerPosition; }
    Vec2 GetPointerDelta() const override { return Input().pointerDelta; }
};

}  // namespace game::board
