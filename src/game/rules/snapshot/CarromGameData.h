#pragma once

#include "game/Game.h"

namespace game::rules {

struct CoinData {
    int id = 0;
    /// Not in play for any reason, which includes a slot that the layout leaves out.
    bool isPocketed = false;
    Vec2 position{0};
};
BOOST_DESCRIBE_STRUCT(CoinData, (), (id, isPocketed, position))

/// A `ShotInfo` with its coins given by id.
struct ShotInfoData {
    int playerId = 0;
    bool isShotPlayed = false;
    /// The shot has been judged already.
    bool isTurnChanged = false;
    std::vector<int> pocketedCoins;
    std::vector<int> outsideCoins;
    bool isStrikerPocketed = false;
    bool isStrikerOutside = false;
    bool isMyCoinPocketed = false;
    std::vector<int> myPocketedCoins;
    bool isOpponentCoinPocketed = false;
    std::vector<int> opponentPocketedCoins;
    bool isKingPocketed = false;
    bool isBlackOrWhitePocketed = false;
    std::vector<int> blackAndWhitePocketedCoins;
};
BOOST_DESCRIBE_STRUCT(ShotInfoData, (),
                      (playerId, isShotPlayed, isTurnChanged, pocketedCoins, outsideCoins, isStrikerPocketed,
                       isStrikerOutside, isMyCoinPocketed, myPocketedCoins, isOpponentCoinPocketed,
                       opponentPocketedCoins, isKingPocketed, isBlackOrWhitePocketed, blackAndWhitePocketedCoins))

/// The board in a snapshot.
struct CarromGameData {
    int coinCount = 0;
    /// One for every slot of the board, in slot order.
    std::vector<CoinData> coinDatas;
    ShotInfoData shotInfo;
    int coinRotation = 0;
};
BOOST_DESCRIBE_STRUCT(CarromGameData, (), (coinCount, coinDatas, shotInfo, coinRotation))

}  // namespace game::rules
