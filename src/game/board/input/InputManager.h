#pragma once

#include "game/board/input/InputDevices.h"

namespace game::board {

/// Announces presses anywhere on the screen for as long as a match runs.
class InputManager final : public Component {
public:
    static inline Ref<InputManager> Instance;
    static inline Event<> onPointerDown;
    static inline Event<> onPointerUp;

    explicit InputManager(GameObject& object);

    /// Selects that device and switches it on.
    void SetInput(InputType type);
    void SetActive(bool active);

    static void RaiseOnPointerDown() { onPointerDown.Raise(); }
    static void RaiseOnPointerUp() { onPointerUp.Raise(); }

    Ref<BaseInput> input;

private:
    void Awake() override;

    std::vector<Ref<BaseInput>> inputs;
};

}  // namespace game::board
