#pragma once

#include "game/board/pockets/CarromHole.h"
#include "game/physics/Cushions.h"

namespace game::rules {
class BasePlayer;
class PlayerCoins;
struct CarromGameData;
}  // namespace game::rules

namespace game::board {

class MoveWithCurveOptimized;
class PlayerSide;
enum class PlayerSideType;
struct ClusterRotationPosition;
struct CoinPosition;
struct ShotPositionData;

/// The board in use: its coins, pockets, sides and cushions.
class Carrom final : public Component {
public:
    static inline Ref<Carrom> Instance;
    /// Set by the first contact between two pieces, and kept through all later matches.
    static inline PerRun<bool> isBreak;

    static constexpr float DIAGONAL = 14.241f;
    static constexpr float SIDE_LENGTH = 10.1f;

    /// Without `addHole` the board has no pockets.
    Carrom(GameObject& object, const HoleFactory& addHole);

    /// Lays out the active variant's coins.
    void OnGameStart();
    void LayOut(const CoinPosition& layout, int coinCount);
    /// For the next lay-out. A rotation that no layout has is refused.
    bool SetCoinRotation(int rotation);
    int CoinRotation() const { return coinRotation; }

    /// Puts a coin back at a free spot. Its picture flies there from the player's panel or, with none, from where it
    /// was.
    void AddCoin(Coin& coin, rules::BasePlayer* fromPlayer);
    /// Takes it off the list of coins in play.
    void RemoveCoin(const Coin& coin);

    /// Whether a record from a snapshot or another player describes this board, with every coin in play on it.
    bool IsValid(const rules::CarromGameData& data) const;
    bool IsValid(const ShotPositionData& data) const;
    /// Restores the coin count, the rotation and every coin. Changes nothing and returns false unless `IsValid`.
    bool SetCarromGameData(const rules::CarromGameData& data);
    ShotPositionData GetShotPositionData() const;
    /// Null for a number that is no slot.
    Coin* GetCoin(int slot) const;

    /// Switches the highlight of one colour; in free style, of both.
    void SetShining(core::CoinType type, bool status);

    PlayerSide* GetPlayerSide(PlayerSideType type) const;
    CarromHole* GetThisCarromHole(CarromHoleType type) const;
    bool CheckIfEveryHoleIsReady() const;
    bool CheckIfEveryCoinIsStoped() const;
    /// A point on a bound is outside.
    bool CheckIfThePointIsInsideCarromDimensions(Vec2 point) const;
    /// Whether a coin would lie free there.
    static bool CheckIfPositionIsValid(Vec2 point);
    /// The layout's first free position, or else the centre.
    Vec2 GetValidCoinPosition() const;

    /// Every slot, by id.
    std::vector<Ref<Coin>> allCoins;
    /// The coins in play, as they entered it.
    std::vector<Ref<Coin>> coins;
    Ref<Coin> coinKing;
    std::vector<Ref<rules::PlayerCoins>> playerCoins;
    std::vector<Ref<PlayerSide>> playerSides;
    /// In the order of `CarromHoleType`.
    std::vector<Ref<CarromHole>> holes;
    /// What pieces and pockets test against: the coins, then each striker, which appends itself. Destroyed strikers
    /// read as absent.
    std::vector<Ref<physics::Collider>> collidableComponents;

    /// Turn it with the camera; the light turns with it.
    Ref<GameObject> carromShadow;
    Ref<GameObject> transformLight;

    physics::Cushions cushions;
    /// The playing surface, from `x` to `y` along each axis.
    Vec2 carromHorizontalRange{-SIDE_LENGTH / 2, SIDE_LENGTH / 2};
    Vec2 carromVerticalRange{-SIDE_LENGTH / 2, SIDE_LENGTH / 2};

private:
    void OnEnable() override { Instance = this; }

    void BuildShadow();
    void BuildCushions();
    void BuildHoles(const HoleFactory& addHole);
    void BuildCoins();
    void BuildSides();

    /// Empties the list of coins in play, and returns the slots that the match uses.
    std::vector<int> UseLayout(const CoinPosition& layout, int coinCount);
    void PutInPlay(Coin& coin, Vec2 position);
    Vec2 FindFreeSpot() const;
    bool IsValidPlace(Vec2 position, bool isInPlay) const;

    Ref<MoveWithCurveOptimized> aPucksShining;
    Ref<MoveWithCurveOptimized> bPucksShining;
    const ClusterRotationPosition* activatedClusterRotation = nullptr;
    int coinRotation = 0;
};

}  // namespace game::board
