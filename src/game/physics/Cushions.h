#pragma once

#include <array>

#include "game/Game.h"

namespace game::physics {

/// The four straight edges of the playing surface.
struct Cushions {
    /// In the order in which they are tested.
    enum Edge { kRight, kTop, kLeft, kBottom, kEdgeCount };

    static constexpr std::array<Vec2, kEdgeCount> kNormals{Vec2(-1, 0), Vec2(0, -1), Vec2(1, 0), Vec2(0, 1)};

    bool IsTouching(int edge, Vec2 center, float radius) const {
        switch (edge) {
            case kRight: return center.x + radius >= max.x;
            case kTop: return center.y + radius >= max.y;
            case kLeft: return center.x - radius <= min.x;
            default: return center.y - radius <= min.y;
        }
    }

    /// Where a circle on the line through `from` and `to` just touches the edge. Not finite when the line runs along
    /// the edge or is a point.
    Vec2 PlaceOnLine(int edge, Vec2 from, Vec2 to, float radius) const {
        if (edge == kRight || edge == kLeft) {
            const float x = edge == kRight ? max.x - radius : min.x + radius;
            return {x, from.y + (from.y - to.y) * (x - from.x) / (from.x - to.x)};
        }
        const float y = edge == kTop ? max.y - radius : min.y + radius;
        return {from.x + (from.x - to.x) * (y - from.y) / (from.y - to.y), y};
    }

    Vec2 min{0};
    Vec2 max{0};
};

}  // namespace game::physics
