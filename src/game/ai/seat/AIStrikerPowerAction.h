#pragma once

#include "game/board/actions/StrikerPowerAction.h"

namespace game::ai {

/// The computer's hit. It leaves no aim line behind, however the turn ends.
class AIStrikerPowerAction : public board::StrikerPowerAction {
public:
    using StrikerPowerAction::StrikerPowerAction;

    void Deactivate() override;
};

}  // namespace game::ai
