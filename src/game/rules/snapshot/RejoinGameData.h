#pragma once

#include "game/rules/snapshot/CarromGameData.h"
#include "game/rules/snapshot/TeamData.h"

namespace game::rules {

struct TurnData {
    /// 0 while an empty seat is on turn.
    int currentPlayerTurnId = 0;
    float currentPlayerTurnRemainingTime = 0;
};
BOOST_DESCRIBE_STRUCT(TurnData, (), (currentPlayerTurnId, currentPlayerTurnRemainingTime))

/// What the records of all three variants hold.
struct RejoinGameData {
    TurnData turnData;
    CarromGameData carromGameData;
    std::vector<TeamData> teamDatas;
};
BOOST_DESCRIBE_STRUCT(RejoinGameData, (), (turnData, carromGameData, teamDatas))

struct BlackAndWhiteCarromGameRejoinData : RejoinGameData {
    /// Part of the stored format, and always zero.
    Vec2 strikerPos{0};
};
BOOST_DESCRIBE_STRUCT(BlackAndWhiteCarromGameRejoinData, (RejoinGameData), (strikerPos))

using DiscPoolCarromGameRejoinData = BlackAndWhiteCarromGameRejoinData;

struct FreeStyleCarromGameRejoinData : RejoinGameData {
    core::FreeStyleMode currentFreeStyleMode = core::FreeStyleMode::BLACK_AND_WHITE;
};
BOOST_DESCRIBE_STRUCT(FreeStyleCarromGameRejoinData, (RejoinGameData), (currentFreeStyleMode))

}  // namespace game::rules
