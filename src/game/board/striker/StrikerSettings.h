#pragma once

#include "game/Game.h"

namespace game::board {

/// How a striker and its aim line feel: assets/data/striker.json. Lengths are world units.
struct StrikerSettings {
    static const StrikerSettings& Get();

    float maxVelocityOfPocket = 0;
    /// Wider than the striker, for fingers, but short of the pull that shoots: a tap is never a shot.
    float pressRadius = 0;
    float strikerCircleNormalSize = 1;
    float strikerCirclePressedSize = 1;
    Curve strikerCircleCurve;

    float minPowerOffset = 0;
    Vec2 distanceRangeFromStrikerForPower{0};
    Vec2 circleSpriteScaleRange{0};
    /// The power circle's radius at scale 1.
    float scaleToDistConverter = 1;
    float dottedLineHeightOffset = 0;
    Color lowPowerColor;
    Color highPowerColor;
};
BOOST_DESCRIBE_STRUCT(StrikerSettings, (),
                      (maxVelocityOfPocket, pressRadius, strikerCircleNormalSize, strikerCirclePressedSize,
                       strikerCircleCurve, minPowerOffset, distanceRangeFromStrikerForPower, circleSpriteScaleRange,
                       scaleToDistConverter, dottedLineHeightOffset, lowPowerColor, highPowerColor))

}  // namespace game::board
