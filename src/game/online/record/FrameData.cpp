/*
 * Converts a board sample to and from text and blends two samples, leaving the text of each single
 * position to PositionData.
 */
#include "game/online/record/FrameData.h"

#include "base/Strings.h"

namespace game::online {

using board::PositionData;

std::optional<FrameData> FrameData::Parse(std::string_view text) {
    FrameData frame;
    const std::string_view positions = text.substr(0, text.find(SEPARATOR));
    // Empty text is a valid frame without pieces, not a failure.
    if (positions.empty()) return frame;
    for (const std::string& piece : base::Split(positions, PositionData::SEPARATOR)) {
        const auto position = PositionData::Parse(piece);
        if (!position) return std::nullopt;
        frame.positions.push_back(*position);
    }
    return frame;
}

std::string FrameData::ToString() const {
    std::string text;
    for (const PositionData& position : positions) text += position.ToString();
    // Drops the separator after the last piece, so the text ends in "-2.10&" and not "-2.10>&".
    if (!text.empty()) text.pop_back();
    return text + SEPARATOR;
}

FrameData FrameData::Towards(const FrameData& next, float ratio) const {
    FrameData between;
    for (const PositionData& from : positions) {
        // Matched by id, since a piece may be missing from the later frame or stand elsewhere in
        // its list.
        const auto to = std::ranges::find(next.positions, from.id, &PositionData::id);
        if (to != next.positions.end())
            between.positions.push_back({from.id, Lerp(from.newX, to->newX, ratio), Lerp(from.newY, to->newY, ratio)});
    }
    return between;
}

}  // namespace game::online
