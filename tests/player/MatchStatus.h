#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace support {

/// What a game in another process tells of itself.
struct MatchStatus {
    /// Of the game that runs in this process.
    static MatchStatus Current();

    int coins = 0;
    int gems = 0;
    int totalGames = 0;
    int totalWin = 0;
    int entryFee = 0;
    int prize = 0;
    int coinCount = 0;
    int corrections = 0;

    /// Logged in, with no room saved and none being looked for.
    bool isIdleInMenu = false;
    bool isPlaying = false;
    bool isAgainstPeople = false;
    bool hasSavedRoom = false;
    bool isInRoom = false;
    bool isMaster = false;

    // The rest holds only while a match is being played.
    int mySeat = 0;
    bool isWhite = false;
    int seatOnTurn = 0;
    float secondsLeft = 0;
    bool canAim = false;
    /// Whoever is on turn has pulled far enough back to shoot.
    bool showsAimLine = false;
    bool isShotRolling = false;
    /// The last shot has been judged and the next turn has not begun.
    bool isBetweenTurns = false;
    bool isQueenToCover = false;
    /// The coins in play with their places, and each team's takings. Equal on clients that agree.
    std::string board;
};
BOOST_DESCRIBE_STRUCT(MatchStatus, (),
                      (coins, gems, totalGames, totalWin, entryFee, prize, coinCount, corrections, isIdleInMenu,
                       isPlaying, isAgainstPeople, hasSavedRoom, isInRoom, isMaster, mySeat, isWhite, seatOnTurn,
                       secondsLeft, canAim, showsAimLine, isShotRolling, isBetweenTurns, isQueenToCover, board))

}  // namespace support
