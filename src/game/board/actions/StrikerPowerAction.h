#pragma once

#include "game/board/actions/BaseAction.h"

namespace game::board {

/// Hits the striker, waits until the board is at rest, and ends the turn.
class StrikerPowerAction : public BaseAction {
public:
    explicit StrikerPowerAction(GameObject& object) : BaseAction(object, ActionType::STRIKER_POWER) {}

    void Activate() override;
    virtual void OnAllCoinStop();
    virtual void OnHit();

    /// From the hit until the board rests.
    bool IsHitted() const { return isHited; }
    bool IsAllCoinStoped() const;

    /// The share of the striker's power for the coming hit.
    float power = 0;

protected:
    void Update() override;
    /// Hides the aim line.
    void SetUpStrikerRotation();

    bool isHited = false;
    bool isAllCoinStop = false;
    /// In game time.
    double hitTime = 0;
};

}  // namespace game::board
