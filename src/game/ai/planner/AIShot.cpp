/*
 * Measures a planned shot from the current positions of its coin and pocket, so both must be set
 * and results change when the coin moves.
 */
#include "game/ai/planner/AIShot.h"

#include "game/board/Coin.h"
#include "game/board/pockets/CarromHole.h"

namespace game::ai {

Vec2 AIShot::CoinPosition() const {
    return coin->gameObject.Position();
}

Vec2 AIShot::HolePosition() const {
    return hole->gameObject.Position();
}

float AIShot::PathLength() const {
    float length = 0;
    Vec2 last = HolePosition();
    // The exchange returns the previous point while storing this one, so legs join end to end.
    for (const IntermediateHit& hit : intermediateHits) length += Distance(std::exchange(last, hit.point), hit.point);
    return length + Distance(last, strikerPos);
}

float AIShot::CutAngle() const {
    // An empty list makes at throw.
    return Angle(intermediateHits.at(0).outDir, CoinPosition() - HolePosition());
}

float AIShot::LaunchAngle() const {
    return Angle(strikerDir, HolePosition() - CoinPosition());
}

}  // namespace game::ai
