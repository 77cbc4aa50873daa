#pragma once

#include "game/board/actions/StrikerAimAction.h"
#include "game/challenge/HookedStrikerPowerAction.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::challenge {

/// The one seat of the lesson. There is no match: no team, no timer and no turns, only shots.
class TutorialPlayer final : public rules::BasePlayer {
public:
    explicit TutorialPlayer(GameObject& object);

    /// Only the hit: no coin highlight and no aim help to use up.
    void HitStriker(float power) override;
    /// The lesson's own slider.
    board::StrikerPowerView* PlacementSlider() const override;
};

/// Aims as in a match, but on the lesson's slider, with the striker left untouchable until a lesson allows it.
class TutorialStrikerAimAction final : public board::StrikerAimAction {
public:
    using StrikerAimAction::StrikerAimAction;

    void Activate() override;
    /// The press actions run once more, even on a taken spot, so that a lesson hears every press.
    void InputManager_onPointerDown() override;
    void InputManager_onPointerUp() override { Release(); }
    void OnShoot(float power) override { ShootIfAble(power); }
};

/// Shoots and waits for the board to rest, and then hands over to the lesson instead of ending a turn.
class TutorialStrikerPowerAction final : public HookedStrikerPowerAction {
public:
    using HookedStrikerPowerAction::HookedStrikerPowerAction;
};

}  // namespace game::challenge
