#pragma once

#include "game/board/actions/StrikerAimAction.h"

namespace game::online {

class SeatLink;

/// Takes touches on the owner's copy of a person's seat and tells the others. On theirs it only shows the aim line.
class PunStrikerAimAction final : public board::StrikerAimAction {
public:
    using StrikerAimAction::SetCurrentRatio;
    using StrikerAimAction::StrikerAimAction;

    void Activate() override;
    void SetCurrentRatio() override;
    void SetStrikerPosition(float ratio) override;
    void InputManager_onPointerUp() override;
    void OnShoot(float power) override;

private:
    SeatLink& Link() const;
};

}  // namespace game::online
