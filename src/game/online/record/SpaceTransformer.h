#pragma once

#include "game/board/result/PositionData.h"

/// Between the board and the stream, which uses the board's own coordinates.
namespace game::online::SpaceTransformer {

inline board::PositionData CreatePositionData(int id, Vec2 position) {
    return {id, position.x, position.y};
}

inline Vec2 GetPositionFromData(const board::PositionData& data) {
    return {data.newX, data.newY};
}

}  // namespace game::online::SpaceTransformer
