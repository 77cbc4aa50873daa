#pragma once

#include "game/Game.h"

namespace game::rules {
class BasePlayer;
class PlayerTeam;
}  // namespace game::rules

namespace game::board {

class Coin;

/// What one turn's shot did. The pockets and the ring fill it; `Construct` sorts it for the rules to judge.
class ShotInfo {
public:
    using Coins = std::vector<Ref<Coin>>;

    ShotInfo() = default;
    explicit ShotInfo(rules::BasePlayer& shooter);
    /// For the turn of an empty seat.
    explicit ShotInfo(rules::PlayerTeam& team);

    /// Sorts the pocketed coins, and tells the computer's chat and the aim help how the shot went.
    void Construct();

    /// Absent for an empty seat, and once the player has left.
    Ref<rules::BasePlayer> player;
    Ref<rules::PlayerTeam> playerTeam;

    /// In the order in which they dropped.
    Coins pocketedCoins;
    Coins outsideCoins;
    bool isStrikerPocketed = false;
    bool isStrikerOutside = false;
    bool isTurnPlayed = false;

    // Set by `Construct`.
    bool isTurnChanged = false;
    bool isMyCoinPocketed = false;
    bool isOpponentCoinPocketed = false;
    bool isKingPocketed = false;
    bool isBlackOrWhitePocketed = false;
    Coins myPocketedCoins;
    Coins opponentPocketedCoins;
    Coins blackAndWhitePocketedCoins;
    Ref<Coin> coinKing;

private:
    void CheckForEvents() const;
};

}  // namespace game::board
