#pragma once

namespace engine {

enum class KeyCode { Space, F1 };

/// For developers' shortcuts. Players have only the back key, which is part of `Input()`.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    virtual bool IsHeld(KeyCode key) const = 0;
    /// In this frame.
    virtual bool WentDown(KeyCode key) const = 0;
};

}  // namespace engine
