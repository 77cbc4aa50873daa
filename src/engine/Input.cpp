#include "engine/Input.h"

#include "engine/scene/World.h"
#include "engine/ui/Stage.h"

namespace engine {

const InputState& Input() {
    return World::Current().input;
}

Vec2 Screen::Size() {
    const Stage* stage = World::Current().stage;
    return stage ? stage->CanvasSize() : Vec2(kWidth, kReferenceHeight);
}

// A window has no notch, so all of it is safe.
Rect Screen::SafeArea() {
    return {Vec2(0), Size()};
}

}  // namespace engine
