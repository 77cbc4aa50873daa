#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "game/physics/ContactPoint.h"

#ifdef __SSE__
#include <xmmintrin.h>
#endif

namespace game::physics {

class Collider;

/// The pieces in play in the board's order, laid out in columns of four so that a piece is tested against four others
/// at once. Each lane subtracts, multiplies and compares exactly as `IsWithin` does with single floats, so the table
/// only rules out pairs that `IsWithin` would refuse; the caller decides on the others with `IsWithin` itself.
class PieceTable {
public:
    PieceTable();

    /// Copies every piece's centre, its centre after the step and its radius.
    void Fill(std::span<Collider* const> pieces);
    /// After `piece` has moved or changed its step. Does nothing for a piece that is not in the table.
    void Refresh(const Collider& piece);

    /// Calls `visit(index)` in the board's order for each piece that may lie within `radius` plus its own radius of
    /// `point`, until `visit` returns false. `isAhead` takes the pieces' centres after the step.
    template <class Visit>
    void ForEachNear(Vec2 point, float radius, bool isAhead, Visit visit) const;

private:
    using Lanes = float __attribute__((vector_size(16)));
    using Flags = std::int32_t __attribute__((vector_size(16)));
    static constexpr size_t kLanes = 4;
    static constexpr Flags kLaneBits{1, 2, 4, 8};

    struct alignas(sizeof(Lanes)) Column {
        float x[kLanes], y[kLanes], nextX[kLanes], nextY[kLanes], radius[kLanes];
    };

    static Lanes Splat(float value) { return Lanes{value, value, value, value}; }
    static Lanes Load(const float (&four)[kLanes]) { return std::bit_cast<Lanes>(four); }
    /// Bit i for lane i of a comparison.
    static unsigned LaneBits(Flags isTrue) {
#ifdef __SSE__
        return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(isTrue)));
#else
        const Flags bits = isTrue & kLaneBits;
        return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
#endif
    }
    void Write(size_t index, const Collider& piece);

    std::span<Collider* const> pieces;
    std::vector<Column> columns;
    /// Whether a piece is in the board's list twice, which the table then keeps up to date in both places.
    bool hasRepeats = false;
};

template <class Visit>
void PieceTable::ForEachNear(Vec2 point, float radius, bool isAhead, Visit visit) const {
    using Four = float[kLanes];
    Four Column::*const xs = isAhead ? &Column::nextX : &Column::x;
    Four Column::*const ys = isAhead ? &Column::nextY : &Column::y;
    const Lanes px = Splat(point.x), py = Splat(point.y), ownRadius = Splat(radius);
    const Lanes margin = Splat(kBeyondRoundingError);
    for (size_t column = 0; column < columns.size(); ++column) {
        const Column& four = columns[column];
        const Lanes dx = Load(four.*xs) - px;
        const Lanes dy = Load(four.*ys) - py;
        const Lanes reach = Load(four.radius) + ownRadius;
        for (unsigned near = LaneBits(dx * dx + dy * dy <= reach * reach * margin); near != 0; near &= near - 1) {
            const size_t index = column * kLanes + std::countr_zero(near);
            // The lanes past the last piece are nowhere, but an endless reach from broken settings would still find
            // them.
            if (index >= pieces.size() || !visit(static_cast<int>(index))) return;
        }
    }
}

}  // namespace game::physics
