#pragma once

#include "game/Game.h"

namespace game::board {
class CarromHole;
class Coin;
}  // namespace game::board

namespace game::ai {

/// In a THIRD_POCKET shot the coin comes off a cushion, in a REBOUNCE_POCKET shot the striker does, and in a
/// FOLLOW_POCKET shot another coin drives the target. The last two plan no pot.
BOOST_DEFINE_ENUM_CLASS(AIShotType, NONE, DIRECT_POCKET, THIRD_POCKET, REBOUNCE_POCKET, FOLLOW_POCKET, JUST_HIT_MY_COIN,
                        JUST_HIT_MY_COIN_WITH_REBOUNCE)

/// One contact on a shot's path.
struct IntermediateHit {
    /// The moving piece's centre.
    Vec2 point{0};
    /// Back towards where that piece comes from.
    Vec2 outDir{0};
    /// In a THIRD_POCKET shot: the coin's centre at the cushion, and that cushion's inward normal.
    Vec2 middleHitPos{0};
    Vec2 middleHitPosNormal{0};
};

/// A shot that the computer might play.
struct AIShot {
    Vec2 CoinPosition() const;
    Vec2 HolePosition() const;
    /// From the pocket through every contact to the striker.
    float PathLength() const;
    /// Degrees between the line to the pocket and the piece that meets the coin. Needs a contact.
    float CutAngle() const;
    /// Degrees between the line to the pocket and the direction in which the striker sets off.
    float LaunchAngle() const;

    AIShotType type = AIShotType::NONE;
    int priority = 0;
    /// The share of the striker's power; like `angle`, set when the shot is chosen.
    float power = 0;
    Ref<board::Coin> coin{};
    Ref<board::CarromHole> hole{};
    /// From the coin back towards the striker.
    std::vector<IntermediateHit> intermediateHits{};
    Vec2 strikerPos{0};
    Vec2 strikerDir{0};
    /// As the aim line measures it.
    float angle = 0;
};

}  // namespace game::ai
