#pragma once

#include "game/board/actions/StrikerPowerAction.h"

namespace game::challenge {

/// Strikes once for a scene without a match, and hands the release and the board's rest to whoever runs the scene
/// instead of ending a turn. It records no hit time, so the rest test's shortest shot always holds and the shot ends on
/// its first quiet frame.
class HookedStrikerPowerAction : public board::StrikerPowerAction {
public:
    using StrikerPowerAction::StrikerPowerAction;

    void Activate() override;
    void OnAllCoinStop() override;
    void OnHit() override;

    /// Before the striker is struck.
    Action onActivate;
    /// When every piece rests.
    Action onAllCoinStopAction;
};

}  // namespace game::challenge
