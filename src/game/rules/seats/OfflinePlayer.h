#pragma once

#include "game/rules/seats/BasePlayer.h"

namespace game::rules {

class AimGuidance;

/// The seat of a person at this device.
class OfflinePlayer final : public BasePlayer {
public:
    explicit OfflinePlayer(GameObject& object);

    /// Like `Init`, with the striker, pucks and stats of the team's first player card.
    void OnlineInit(board::PlayerSide& side, int index, PlayerTeam& team);

    void TurnStart(bool isFirstTurn) override;
    void OnTurnResume(float time) override;
    void TurnOver() override;
    void AnimateCamera() override;
    void OnTimeOver() override;
    void RegisterStrikerActions() override;

private:
    Ref<AimGuidance> guidance;
};

}  // namespace game::rules
