#pragma once

#include <optional>

#include "game/Game.h"

namespace game::board {

/// One piece's place in the stream of frames.
struct PositionData {
    static constexpr char SEPARATOR = '>';

    /// From "3:1.23,-0.50", without the separator. Nothing for any other text, or for numbers that are not finite.
    static std::optional<PositionData> Parse(std::string_view text);
    /// "3:1.23,-0.50>"
    std::string ToString() const;

    int id = 0;
    float newX = 0;
    float newY = 0;
};

}  // namespace game::board
