#pragma once

#include <optional>

#include "game/ai/planner/AIShot.h"

namespace game::board {
class Striker;
}

namespace game::ai {

/// Walks a shot back from its last contact to a striker's baseline. A shot that passes comes out with its type, its
/// cushion contacts and the striker's place and direction.
class PathValidator {
public:
    explicit PathValidator(const board::Striker& striker);

    bool PocketedByStriker(AIShot& shot) const;
    /// Also plays a rebound forwards, to see that it meets the coin squarely.
    bool PocketedByStrikerForRebounce(AIShot& shot) const;
    /// Unless `isClearShot`, only the first leg need be free of coins.
    bool JustHitRebounce(AIShot& shot, bool isClearShot) const;
    bool PocketedByThirdShot(AIShot& shot) const;
    bool PocketedByCoin(AIShot& shot, const board::Coin& driver) const;

    /// The free spot nearest to the middle of the baseline from which the way to the coin is clear.
    std::optional<Vec2> GetNearestValidPosition(const board::Coin& coin) const;

private:
    enum class Cushion { Nearest, Last };

    bool ReachesBaseline(AIShot& shot) const;
    bool WalkBack(AIShot& shot, Cushion cushion, bool avoidsCoins) const;
    bool CanSetOff(const AIShot& shot, const board::Coin* ignored) const;

    const board::Striker& striker;
    Vec2 left;
    Vec2 right;
};

}  // namespace game::ai
