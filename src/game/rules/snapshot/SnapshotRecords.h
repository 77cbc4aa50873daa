#pragma once

#include "game/rules/snapshot/RejoinGameData.h"

namespace game::board {
class ShotInfo;
}

// Between the objects of a running match and the records of its snapshot.

namespace game::rules {

class BaseGameMode;

/// `shotSeat` is the seat that the shot belongs to.
ShotInfoData GetShotInfoData(const board::ShotInfo& shot, const BaseGameMode& controller, int shotSeat);
CarromGameData GetCarromGameData(ShotInfoData shot);
std::vector<TeamData> GetTeamData(const BaseGameMode& controller);

/// Fills a new shot record.
void SetShotInfoData(board::ShotInfo& shot, const ShotInfoData& data);

}  // namespace game::rules
