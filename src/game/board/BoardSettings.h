#pragma once

#include "game/Game.h"

namespace game::board {

/// assets/data/board.json. Lengths are world units; the board is centred on the origin.
struct BoardSettings {
    static const BoardSettings& Get();

    /// A hair beyond half a side: at exactly 5.05 a striker running along a cushion can leave the board.
    float edgeLimit = 0;
    float outOfBoardRadius = 0;
    /// The width that the camera frames, and that of the board's picture with its frame.
    float worldWidth = 0;
    float frameWidth = 0;

    /// Smaller than a coin, or the computer rejects every direct shot; any smaller and a free striker spot is not free.
    float coinQueryRadius = 0;
    float rosettePitch = 0;

    /// A pocket's distance from the centre along each axis.
    float pocketDistance = 0;
    float pocketCatchRadius = 0;
    float pocketDrawnRadius = 0;
    float pocketWaitTime = 0;
    Color queenBurstColor;
    Color coinBurstColor;

    /// Each baseline's distance from the centre, and half its length.
    float baselineDistance = 0;
    float baselineHalfLength = 0;

    // The spiral along which a free spot is sought when the whole layout is covered.
    float startRadious = 0;
    float startAngle = 0;
    float radiousDifferenceToLook = 0;
    float angleDifferenceToLook = 0;

    Vec2 lightPosition{0};
    float lightHeight = 0;
    Color highlightColor;
    float highlightSpeed = 0;

    // The board darkens while the aim help is on.
    Color startColor;
    Color darkColor;
    float animationTime = 0;
    Curve animationCurve;
};
BOOST_DESCRIBE_STRUCT(BoardSettings, (),
                      (edgeLimit, outOfBoardRadius, worldWidth, frameWidth, coinQueryRadius, rosettePitch,
                       pocketDistance, pocketCatchRadius, pocketDrawnRadius, pocketWaitTime, queenBurstColor,
                       coinBurstColor, baselineDistance, baselineHalfLength, startRadious, startAngle,
                       radiousDifferenceToLook, angleDifferenceToLook, lightPosition, lightHeight, highlightColor,
                       highlightSpeed, startColor, darkColor, animationTime, animationCurve))

}  // namespace game::board
