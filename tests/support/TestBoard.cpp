/*
 * Plays shots on a board without a match. Rack and Place put coins down, Shoot pushes the striker,
 * and Settle steps the world until pieces and pockets are at rest. The random shots draw from the
 * board's own seeded generator, so the order of the draws is part of the result. HashOfShots
 * relies on this to condense a fixed series of shots into one number.
 */
#include "support/TestBoard.h"

#include <bit>

#include "engine/queries/Physics2D.h"
#include "game/board/BoardScene.h"
#include "game/board/CoinPosition.h"
#include "game/board/Layers.h"
#include "game/board/striker/Trajectory.h"

namespace support {
namespace {

using namespace game;
using board::Coin;
using board::Striker;
using physics::Collider;

constexpr float kBaseline = 3.6f;
constexpr float kBaselineHalfLength = 2.95f;
constexpr float kWeakestForce = 8000;

class PracticeHole final : public board::CarromHole {
public:
    using CarromHole::CarromHole;

private:
    void OnCoinCaught(Coin& coin) override {
        // The coin leaves play as soon as it is caught, before it has finished sinking.
        board::Carrom::Instance->RemoveCoin(coin);
        StartPocketing(Swallow(coin.myCollider, coin.mySpriteRenderer));
    }
    void OnStrikerCaught(Striker& striker) override {
        StartPocketing(Swallow(striker.gameObject.Get<Collider>(), striker.mySpriteRenderer));
    }

    // Parameters are taken by value, since the coroutine runs on after its caller has returned.
    // The striker has no Coin component, so its object is switched off directly.
    Routine Swallow(Ref<Collider> piece, Ref<SpriteRenderer> picture) {
        co_await Sink(piece, picture);
        Coin* coin = piece->gameObject.Get<Coin>();
        coin ? coin->Deactivate() : piece->gameObject.SetActive(false);
    }
};

bool IsClearOfCoins(Vec2 spot, float radius) {
    constexpr float kAir = 0.01f;
    return !Physics2D::OverlapCircle(spot, radius + kAir, board::kMaskCoin);
}

}  // namespace

TestBoard::TestBoard(std::uint64_t seed)
    : TestWorld(seed),
      carrom(board::BuildBoard(Root(), {.addHole = board::AddHole<PracticeHole>, .isDrawn = false})),
      striker(Striker::Create(Root())),
      generator(static_cast<std::uint32_t>(seed)) {
    // Clear and PiecesInPlay walk this list, so the striker has to be on it.
    carrom.collidableComponents.emplace_back(striker.gameObject.Get<Collider>());
    // It has no seat to follow.
    striker.SetEnabled(false);
    Step();
}

void TestBoard::Clear() {
    for (Collider* piece : carrom.collidableComponents) piece->rigidbodyOfObject.ResetToDefault();
    for (Coin* coin : carrom.allCoins) coin->Deactivate();
    carrom.coins.clear();
    striker.gameObject.SetActive(false);
}

void TestBoard::Rack(int coinCount, int rotation) {
    Clear();
    carrom.SetCoinRotation(rotation);
    carrom.LayOut(board::CoinPositionInfo::Of(core::FreeStyleMode::BLACK_AND_WHITE).GetCoinPosition(coinCount),
                  coinCount);
}

// The slot selects a coin from the board's full set. Use each slot once after Clear, or the coin
// is listed as in play twice.
Coin& TestBoard::Place(int slot, Vec2 position) {
    Coin& coin = *carrom.allCoins.at(slot);
    coin.Activate(position);
    carrom.coins.emplace_back(coin);
    return coin;
}

void TestBoard::Shoot(Vec2 from, Vec2 direction, float force) {
    striker.gameObject.SetPosition(from);
    // The previous shot may have sunk the striker, and Swallow leaves its object inactive.
    striker.gameObject.SetActive(true);
    striker.gameObject.Get<Collider>()->isActive = true;
    striker.myRigidbody->ResetToDefault();
    striker.myRigidbody->AddForce(force, Normalized(direction));
}

void TestBoard::Break(float force) {
    Rack(9, static_cast<int>(generator() % board::kRotationCount));
    const Vec2 from = DrawBaselineSpot();
    // Aims at a random point at most 0.6 from the centre along each axis.
    Shoot(from, Vec2{Draw(-0.6f, 0.6f), Draw(-0.6f, 0.6f)} - from, force);
}

void TestBoard::ShootAtScatteredCoins() {
    constexpr float kReach = 4.78f;
    Clear();
    const int count = 1 + static_cast<int>(generator() % board::kCoinSlotCount);
    // The slot advances only when a coin is placed; a spot that overlaps another coin is drawn
    // again.
    for (int slot = 0; slot < count;) {
        const Vec2 spot{Draw(-kReach, kReach), Draw(-kReach, kReach)};
        if (IsClearOfCoins(spot, Coin::RADIUS)) Place(slot++, spot);
    }
    ShootAtRandom();
}

void TestBoard::ShootAtRandom() {
    // Place and direction get statements of their own, because C++ does not fix the order in which
    // function arguments are evaluated and another order would change the shot.
    const Vec2 from = DrawBaselineSpot();
    const Vec2 direction = UnitVector(Draw(0, 360));
    Shoot(from, direction, Draw(kWeakestForce, kStrongestFullForce));
}

bool TestBoard::IsAtRest() const {
    return carrom.CheckIfEveryCoinIsStoped() && carrom.CheckIfEveryHoleIsReady() &&
           !(striker.gameObject.IsActive() && striker.myRigidbody->IsMoving());
}

bool TestBoard::Settle(double limitSeconds) {
    const bool hasSettled = WaitUntil([this] { return IsAtRest(); }, limitSeconds);
    // A body that has just stopped is reset by its next step, whichever frame that falls in.
    Step(2);
    return hasSettled;
}

std::vector<const Collider*> TestBoard::PiecesInPlay() const {
    std::vector<const Collider*> pieces;
    for (const Collider* piece : carrom.collidableComponents) {
        if (piece->IsCollidable()) pieces.push_back(piece);
    }
    return pieces;
}

// The standard's distributions differ between libraries; its generators do not.
float TestBoard::Draw(float min, float max) {
    // Keeps the top 24 of 32 bits, which a float holds exactly, so the share stays below 1. A draw
    // of 0x80000000 gives 0.5, midway between min and max.
    return Lerp(min, max, float(generator() >> 8) / (1 << 24));
}

Vec2 TestBoard::DrawBaselineSpot() {
    while (true) {
        const float along = Draw(-kBaselineHalfLength, kBaselineHalfLength);
        const Vec2 spot = Rotated({along, -kBaseline}, 90 * float(generator() % 4));
        if (IsClearOfCoins(spot, Striker::RADIUS)) return spot;
    }
}

std::uint64_t HashOfShots(double framesPerSecond) {
    TestBoard board(2024);
    board.frameSeconds = 1 / framesPerSecond;
    std::uint64_t hash = 0xcbf29ce484222325;
    for (int shot = 0; shot < 16; ++shot) {
        // Shots 0, 4, 8 and 12 rack the board afresh; the three after each play on with what is
        // left.
        shot % 4 == 0 ? board.Break(TestBoard::kStrongestFullForce) : board.ShootAtRandom();
        board.Settle();
        for (const Collider* piece : board.PiecesInPlay()) {
            const Vec2 position = piece->gameObject.Position();
            for (const float value : {position.x, position.y})
                hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
        }
    }
    return hash;
}

}  // namespace support
