#pragma once

#include <random>

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/physics/Collider.h"
#include "support/TestWorld.h"

namespace support {

/// The real board and a striker, with no match around them: pockets swallow pieces and nobody keeps score.
class TestBoard : public TestWorld {
public:
    static constexpr float kWeakestFullForce = 105000;
    static constexpr float kStrongestFullForce = 140000;

    explicit TestBoard(std::uint64_t seed = 1);

    /// Takes every piece off.
    void Clear();
    void Rack(int coinCount, int rotation = 0);
    game::board::Coin& Place(int slot, engine::Vec2 position);
    void Shoot(engine::Vec2 from, engine::Vec2 direction, float force);

    // The seeded shots. They draw from a generator of their own, so spins and sounds cannot disturb them.
    /// Racks nine a colour and shoots at the rosette.
    void Break(float force);
    /// Strews up to all 25 coins, and shoots.
    void ShootAtScatteredCoins();
    /// From a free spot of any baseline, in any direction and with any force.
    void ShootAtRandom();

    /// Nothing moves and no pocket is busy.
    bool IsAtRest() const;
    /// False when the board is still not at rest after that long.
    bool Settle(double limitSeconds = 15);
    std::vector<const game::physics::Collider*> PiecesInPlay() const;

    game::board::Carrom& carrom;
    game::board::Striker& striker;

private:
    float Draw(float min, float max);
    engine::Vec2 DrawBaselineSpot();

    std::mt19937 generator;
};

/// Of where the pieces rest after each of a fixed series of shots, played on a board of its own.
std::uint64_t HashOfShots(double framesPerSecond);

}  // namespace support
