#pragma once

#include "game/ai/Settings.h"
#include "game/ai/planner/AIShot.h"

namespace game::board {
class Striker;
}

namespace game::ai {

/// By how much the aim misses, and how that grows on a streak.
struct AngleError {
    /// Degrees, to either side.
    Span angleErrorRange;
    /// From this many coins in a row the errors grow, and take the place of any behaviour.
    int coinStreak = 0;
    /// For each coin from there on, as a percentage of the range's high end.
    bool isAngleErrorIncreaseOnCoinStreak = false;
    float angleErrorIncreasePercentage = 0;
};
BOOST_DESCRIBE_STRUCT(AngleError, (),
                      (angleErrorRange, coinStreak, isAngleErrorIncreaseOnCoinStreak, angleErrorIncreasePercentage))

/// The angle error for cuts within `angleRange`.
struct AngleRangeInfo : AngleError {
    Span angleRange;
};
BOOST_DESCRIBE_STRUCT(AngleRangeInfo, (AngleError), (angleRange))

/// The mistakes that an opponent makes in one kind of shot.
struct ErrorForShot : AngleError {
    static constexpr auto kFile = "computer/errors";

    /// To the angle, the power and the striker's spot, in that order.
    void Apply(AIShot& shot, const board::Striker& striker, int streak) const;

    float GetAngleWithError(const AIShot& shot, int streak) const;
    float GetPowerWithError(const AIShot& shot, float minPower, int streak) const;
    Vec2 GetStrikerPosWithError(const AIShot& shot, const board::Striker& striker, int streak) const;

    bool isAngleError = false;
    bool isShotAngleRangeEnabled = false;
    std::vector<AngleRangeInfo> angleRangeInfos;
    /// Scales the angle error by up to `errorMultiplier` with the coin's distance from the pocket.
    bool isCoinHoleDistanceCurveEnabled = false;
    float errorMultiplier = 1;
    Curve coinToHoleDistanceErrorCurve;

    bool isPowerError = false;
    Span powerErrorRange;
    /// In this percentage of shots the power is drawn from one of `fullPowerRange` instead.
    float fullPowerShotPossibility = 0;
    std::vector<Span> fullPowerRange;
    bool isPowerErrorIncreaseOnCoinStreak = false;
    float powerErrorIncreasePercentage = 0;

    bool isPositionError = false;
    /// The striker is off by the square of this share of the baseline.
    Span positionError;
    int positionFindingSegments = 10;
    bool isPositionErrorIncreaseOnCoinStreak = false;
    float positionErrorIncreasePercentage = 0;
};
BOOST_DESCRIBE_STRUCT(ErrorForShot, (AngleError),
                      (isAngleError, isShotAngleRangeEnabled, angleRangeInfos, isCoinHoleDistanceCurveEnabled,
                       errorMultiplier, coinToHoleDistanceErrorCurve, isPowerError, powerErrorRange,
                       fullPowerShotPossibility, fullPowerRange, isPowerErrorIncreaseOnCoinStreak,
                       powerErrorIncreasePercentage, isPositionError, positionError, positionFindingSegments,
                       isPositionErrorIncreaseOnCoinStreak, positionErrorIncreasePercentage))

/// `size` or its negative, as a coin falls.
float EitherWay(float size);

}  // namespace game::ai
