#pragma once

#include "game/board/actions/StrikerAimAction.h"
#include "game/challenge/HookedStrikerPowerAction.h"
#include "game/economy/catalogue/StrikerData.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::board {
class Carrom;
}

namespace game::challenge {

/// Aims and releases without a match: no timer is stopped and no slider shown.
class ChallengeStrikerAimAction final : public board::StrikerAimAction {
public:
    using StrikerAimAction::StrikerAimAction;

    void Activate() override;
    void Deactivate() override;
    void InputManager_onPointerDown() override;
    void InputManager_onPointerUp() override;
    void OnShoot(float power) override;
};

/// Strikes once and reports the rest of the board instead of ending a turn.
class ChallengeStrikerPowerAction final : public HookedStrikerPowerAction {
public:
    using HookedStrikerPowerAction::HookedStrikerPowerAction;
};

/// The challenge scene's only seat, with the player's equipped striker at its level.
class ChallengeScenePlayer final : public rules::BasePlayer {
public:
    explicit ChallengeScenePlayer(GameObject& object);

    /// Takes the striker onto the board without a team and without the match's set-up of it.
    void Seat(board::Carrom& carrom, board::PlayerSide& side, board::Striker& ownStriker);

    void TurnStart(bool isFirstTurn) override;
    void TurnOver() override;
    void HitStriker(float power) override;
    void AnimateCamera() override;
    void RegisterStrikerActions() override;
    board::StrikerPowerView* PlacementSlider() const override;

    /// The equipped striker's look, power and aim length.
    void SetStriker();
    void SetDefaultParameters();
    void SetCurrentStrikerStats(int level);
    void SetParameters();

    economy::StrikerStats currentStrikerStats;
    const economy::StrikerInfo* strikerInfo = nullptr;

private:
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace game::challenge
