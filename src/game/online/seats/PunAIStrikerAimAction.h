#pragma once

#include "game/ai/seat/AIStrikerAimAction.h"

namespace game::online {

class SeatLink;

/// Plans and shoots on the master's client. On the others it only shows the aim line.
class PunAIStrikerAimAction final : public ai::AIStrikerAimAction {
public:
    using AIStrikerAimAction::AIStrikerAimAction;

    void Activate() override;
    void SetStrikerPosition(float ratio) override;
    void OnShoot(float power) override;

private:
    bool IsPlannedHere() const override;
    SeatLink& Link() const;
};

}  // namespace game::online
