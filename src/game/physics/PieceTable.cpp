/*
 * Keeps a copy of the pieces' circles in columns of four for ForEachNear. Fill rebuilds it at the
 * start of a step, and Refresh must follow each move, or later searches would test old places.
 */
#include "game/physics/PieceTable.h"

#include "game/physics/Collider.h"

namespace game::physics {

PieceTable::PieceTable() {
    columns.reserve(Collider::kMaxPieces / kLanes);
}

void PieceTable::Fill(std::span<Collider* const> inPlay) {
    pieces = inPlay;
    // Rounds up: 10 pieces take 3 columns, the last with two empty lanes.
    columns.resize((pieces.size() + kLanes - 1) / kLanes);
    // The lanes past the last piece lie infinitely far away, where no reach ends.
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    if (!columns.empty()) {
        Column& last = columns.back();
        for (size_t lane = 0; lane < kLanes; ++lane) {
            last.x[lane] = last.y[lane] = last.nextX[lane] = last.nextY[lane] = kNowhere;
            last.radius[lane] = 0;
        }
    }
    hasRepeats = false;
    // From the back, so that each piece keeps the first of its places.
    for (int index = static_cast<int>(pieces.size()) - 1; index >= 0; --index) {
        Collider& piece = *pieces[index];
        const int earlier = piece.slot;
        // A slot left from an earlier step does no harm, because it counts only if the same piece
        // really stands at that later index.
        if (earlier > index && earlier < static_cast<int>(pieces.size()) && pieces[earlier] == &piece)
            hasRepeats = true;
        piece.slot = index;
        Write(index, piece);
    }
}

void PieceTable::Refresh(const Collider& piece) {
    const int first = piece.slot;
    const int count = static_cast<int>(pieces.size());
    // The slot may be out of date for a piece that is no longer in play, so it is checked against
    // the list.
    if (first < 0 || first >= count || pieces[first] != &piece) return;
    Write(first, piece);
    if (!hasRepeats) return;
    for (int index = first + 1; index < count; ++index) {
        if (pieces[index] == &piece) Write(index, piece);
    }
}

void PieceTable::Write(size_t index, const Collider& piece) {
    Column& column = columns[index / kLanes];
    const size_t lane = index % kLanes;
    const Vec2 next = piece.NextPosition();
    column.x[lane] = piece.position.x;
    column.y[lane] = piece.position.y;
    column.nextX[lane] = next.x;
    column.nextY[lane] = next.y;
    column.radius[lane] = piece.colliderRadious;
}

}  // namespace game::physics
