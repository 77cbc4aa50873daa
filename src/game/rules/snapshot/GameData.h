#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::rules {

/// A snapshot of a match, from which another device or a later run of the game takes it up again.
struct GameData {
    bool isGameOver = false;
    /// The result as the snapshot's reader sees it; only with `isGameOver`.
    bool isMeWin = false;
    int numberOfGamesPlayed = 0;
    core::GameType gameType = core::GameType::NONE;
    core::MatchMode matchMode = core::MatchMode::NORMAL;
    core::CarromGame carromGameType = core::CarromGame::BLACK_AND_WHITE;
    /// The variant's own record as JSON text; see RejoinGameData.h.
    std::string rejoinGameData;
};
BOOST_DESCRIBE_STRUCT(GameData, (),
                      (isGameOver, isMeWin, numberOfGamesPlayed, gameType, matchMode, carromGameType, rejoinGameData))

}  // namespace game::rules
