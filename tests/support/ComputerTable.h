#pragma once

#include "game/ai/planner/AIShot.h"
#include "support/MatchTable.h"

namespace game::ai {
class AIPlayer;
struct BaseBehaviourProfile;
}  // namespace game::ai

namespace support {

/// A match between computer seats, on the real board and without a window. It starts with white on turn.
class ComputerTable : public MatchTable {
public:
    struct Turn {
        /// False when the time ran out first.
        bool isPlayed = false;
        game::ai::AIShotType type = game::ai::AIShotType::NONE;
        bool isTargetPotted = false;
        /// Until the shot.
        double seconds = 0;
    };

    /// The profiles must outlive the table.
    ComputerTable(MatchSetup setup, const game::ai::BaseBehaviourProfile& white,
                  const game::ai::BaseBehaviourProfile& black);

    game::ai::AIPlayer& Seat(int index) const;
    /// Clears the board but for white coins at these places.
    std::vector<game::board::Coin*> KeepOnly(const std::vector<engine::Vec2>& places);
    /// Plays until the next turn starts or the match is over.
    Turn PlayTurn();

    /// Hears how long each frame of a search took.
    std::function<void(std::chrono::steady_clock::duration)> onSearchFrame;
};

}  // namespace support
