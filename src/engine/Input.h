#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The first touch (or the mouse) and the back key, as of this frame. Positions are canvas points with y up.
struct InputState {
    Vec2 pointerPosition{0};
    Vec2 pointerDelta{0};
    bool isPointerHeld = false;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    bool backWentDown = false;
};

const InputState& Input();

/// The canvas is always 1080 wide; its height follows the window's shape. Its origin is the bottom left corner.
namespace Screen {

inline constexpr float kWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

Vec2 Size();
Rect SafeArea();

}  // namespace Screen

}  // namespace engine
