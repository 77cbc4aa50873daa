#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// A picture by name: its path under assets/art without ".svg". Empty means none.
using Sprite = std::string;

/// One sprite, ready to draw: `right` and `up` are its full edges.
struct Quad {
    std::string_view sprite;
    Color color;
    Vec2 center;
    Vec2 right;
    Vec2 up;
    /// The size at which the sprite is rasterised; stretching beyond it costs nothing but sharpness.
    Vec2 rasterSize;
};

}  // namespace engine
