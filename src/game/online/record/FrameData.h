#pragma once

#include "game/board/result/PositionData.h"

namespace game::online {

/// One sample of the board.
struct FrameData {
    static constexpr char SEPARATOR = '&';

    /// Nothing unless every position is well formed.
    static std::optional<FrameData> Parse(std::string_view text);
    /// "3:1.25,-0.40>19:0.00,-2.10&"
    std::string ToString() const;
    /// The pieces that both frames hold, that far on their way to `next`.
    FrameData Towards(const FrameData& next, float ratio) const;

    std::vector<board::PositionData> positions;
};

struct ShotData {
    static constexpr char SEPARATOR = '$';

    std::vector<FrameData> frames;
};

}  // namespace game::online
