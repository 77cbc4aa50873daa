#pragma once

#include "game/online/seats/PositionSyncher.h"
#include "game/online/seats/SeatLink.h"

namespace game::online {

/// A power action whose shot is over only when the board agrees with the shooter's.
template <class PowerAction>
class SynchronisedPowerAction final : public PowerAction {
public:
    using PowerAction::PowerAction;

    void OnAllCoinStop() override {
        SeatLink::Of(this->Seat()).positionSyncher->OnTurnOver([this] { PowerAction::OnAllCoinStop(); });
    }
};

}  // namespace game::online
