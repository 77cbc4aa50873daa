#pragma once

#include "game/rules/seats/BasePlayer.h"

namespace game::rules {

class AimGuidance;

/// A person's seat in an online match, on that person's device or on another.
class OnlinePlayer : public BasePlayer {
public:
    /// Like `Init`, with the striker, pucks and stats of the card. A returning player takes over the seat's striker.
    void OnlineInit(board::PlayerSide& side, int index, PlayerTeam& team, const core::PlayerProfile& card,
                    bool isRejoin);

    void TurnStart(bool isFirstTurn) override;
    void TurnOver() override;

    /// Whether this device's player sits here.
    bool IsLocal() const { return isLocal; }

protected:
    OnlinePlayer(GameObject& object, bool isLocal);

    /// Tells the player that the others are being waited for, unless they answer soon.
    void CheckForShowWaitingForPlayer();
    void HideWaitingForPlayer();

private:
    const bool isLocal;
    /// The local seat's alone.
    Ref<AimGuidance> guidance;
    RoutineHandle waitingCheck;
};

}  // namespace game::rules
