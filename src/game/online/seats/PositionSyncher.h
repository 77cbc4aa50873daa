#pragma once

#include <optional>

#include "game/Game.h"
#include "game/board/result/ShotPositionData.h"

namespace game::board {
class Coin;
class ShotInfo;
}  // namespace game::board

namespace game::online {

class SeatLink;

/// Closes each shot with the shooter's picture of the board, so that every client judges the same outcome.
class PositionSyncher final : public Component {
public:
    /// This client's board differed from the shooter's, and has been put right.
    static inline Event<> onCorrected;

    PositionSyncher(GameObject& object, SeatLink& link);

    /// The board has come to rest. `step` runs once it is known to match the shooter's.
    void OnTurnOver(Action step);
    void ResetPositionSyncher();

    /// Makes the board and the shot's record agree with a valid picture, and tells whether they differed.
    static bool SynchData(const board::ShotPositionData& picture, board::ShotInfo& shot);

private:
    void OnAquiredShotPositionData(const std::string& json);
    Routine Synchronise(Action step);
    /// Whether there was anything to correct.
    bool Correct() const;

    SeatLink& link;
    std::optional<board::ShotPositionData> shotPositionData;
    RoutineHandle positionSynchingCoroutine;
};

}  // namespace game::online
