/*
 * Turns a planned shot into an imperfect one by adding random misses to its angle, power and
 * striker spot. Each getter returns the shot's own value when its kind of error is switched off;
 * otherwise it draws a size from a configured range, enlarges it on a streak and gives it a random
 * sign. Apply writes each result back before asking for the next, so the later getters work on a
 * shot that has already been changed.
 */
#include "game/ai/behaviour/ErrorForShot.h"

#include "game/board/Carrom.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"

namespace game::ai {
namespace {

constexpr float kPercent = 100;

/// `coinsOver` is 0 when the streak has just reached its threshold.
float DrawGrown(Span range, bool grows, float percentage, int coinsOver) {
    // Growth is measured from the range's high end, not from the drawn value, so the result can
    // leave the range. With a high end of 4, 25 percent and coinsOver 2, the draw gains 4 * 0.25 *
    // 3 = 3.
    const bool hasGrown = grows && coinsOver >= 0;
    return range.Draw() + (hasGrown ? range.high * percentage / kPercent * static_cast<float>(coinsOver + 1) : 0);
}

bool IsPositionInside(Vec2 point, Vec2 a, Vec2 b) {
    constexpr float kTolerance = 0.001f;
    // A point on the segment splits its length exactly in two, and anywhere else the two parts add
    // up to more. The tolerance absorbs float rounding.
    return std::abs(Distance(a, b) - Distance(point, a) - Distance(point, b)) < kTolerance;
}

}  // namespace

float EitherWay(float size) {
    return Random::Value() < 0.5f ? -size : size;
}

void ErrorForShot::Apply(AIShot& shot, const board::Striker& striker, int streak) const {
    shot.angle = GetAngleWithError(shot, streak);
    shot.power = GetPowerWithError(shot, striker.trajectory->minPowerOffset, streak);
    shot.strikerPos = GetStrikerPosWithError(shot, striker, streak);
}

float ErrorForShot::GetAngleWithError(const AIShot& shot, int streak) const {
    if (!isAngleError) return shot.angle;
    // With the bands switched off the predicate fails for each of them, so the general error below
    // is used. Where bands overlap, the first one listed wins.
    const auto band = std::ranges::find_if(angleRangeInfos, [&](const AngleRangeInfo& info) {
        return isShotAngleRangeEnabled && info.angleRange.Contains(shot.LaunchAngle());
    });
    // A matching band also brings its own streak threshold and growth, not just its range.
    const AngleError& error = band != angleRangeInfos.end() ? static_cast<const AngleError&>(*band) : *this;
    float size = DrawGrown(error.angleErrorRange, error.isAngleErrorIncreaseOnCoinStreak,
                           error.angleErrorIncreasePercentage, streak - error.coinStreak);
    if (isCoinHoleDistanceCurveEnabled) {
        const float distance = Distance(shot.CoinPosition(), shot.HolePosition()) / board::Carrom::SIDE_LENGTH;
        // With a multiplier of 3 and a curve value of 0.5, the error doubles.
        size *= Lerp(1.0f, errorMultiplier, coinToHoleDistanceErrorCurve.Evaluate(Clamp01(distance)));
    }
    return shot.angle + EitherWay(size);
}

float ErrorForShot::GetPowerWithError(const AIShot& shot, float minPower, int streak) const {
    if (!isPowerError) return shot.power;
    const float error = EitherWay(DrawGrown(powerErrorRange, isPowerErrorIncreaseOnCoinStreak,
                                            powerErrorIncreasePercentage, streak - coinStreak));
    // This replaces the planned power altogether: the error drawn above is dropped and the result
    // is not clamped to minPower.
    if (Random::Range(0.0f, kPercent) < fullPowerShotPossibility) return DrawFrom(fullPowerRange).Draw();
    return std::clamp(shot.power + error, minPower, 1.0f);
}

Vec2 ErrorForShot::GetStrikerPosWithError(const AIShot& shot, const board::Striker& striker, int streak) const {
    if (!isPositionError) return shot.strikerPos;
    const float share = Clamp01(DrawGrown(positionError, isPositionErrorIncreaseOnCoinStreak,
                                          positionErrorIncreasePercentage, streak - coinStreak));
    const Vec2 left = striker.side->left.Position();
    const Vec2 right = striker.side->right.Position();
    // The sign only decides which side is tried first, as the loop below tries both. A share of
    // 0.3 moves the striker by 0.09 of the baseline.
    const Vec2 offset = (right - left) * share * EitherWay(share);
    for (const Vec2 spot : {shot.strikerPos + offset, shot.strikerPos - offset}) {
        // The striker stops at the baseline's end, so that is where it must be free.
        if (striker.IsPositionValid(striker.side->GetStrikerPosition(spot))) return spot;
    }
    // Both full offsets were blocked, so smaller misses are tried from the planned spot outwards.
    // These spots are not moved to the baseline's end, hence the check that they lie on it.
    for (int step = 1; step <= positionFindingSegments; ++step) {
        const Vec2 part = offset * (float(step) / float(positionFindingSegments));
        for (const Vec2 spot : {shot.strikerPos + part, shot.strikerPos - part}) {
            if (IsPositionInside(spot, left, right) && striker.IsPositionValid(spot)) return spot;
        }
    }
    // Nothing nearby is free, so the striker stays where the plan put it.
    return shot.strikerPos;
}

}  // namespace game::ai
