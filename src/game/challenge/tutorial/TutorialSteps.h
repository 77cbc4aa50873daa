#pragma once

#include "game/challenge/tutorial/TutorialManager.h"

namespace game::board {
class Coin;
}

namespace game::challenge {

class TutorialStrikerAimAction;
class TutorialStrikerPowerAction;

/// Moving the striker along the baseline with the slider. Any release passes.
class DragPositionStep final : public BaseTutorialStep {
public:
    using BaseTutorialStep::BaseTutorialStep;

    void OnExecuteTutorialStep() override;
    void OnTutorialStepComplete(bool result) override;

    /// Moves the striker on the board and the handle on the slider as one.
    BoardAnimation::Clip gameplayStrikerClip;
    /// Plays `tapPositionAnimWaitTime` after the slider is pressed.
    BoardAnimation::Clip placeStrikerAnimation;
    float tapPositionAnimWaitTime = 0;
    Widget glowAnimation;
    /// Holding the slider within this far of the value places the striker in the middle.
    float finalPlaceValue = 0.5f;
    float finalPlaceValueOffset = 0;

private:
    void StopAnimation();
    void OnUpMouse();
    Routine WatchPlacement();
};

/// Aiming with power at a coin that slides into place. Passed when any coin drops.
class DragAimPowerStep final : public BaseTutorialStep {
public:
    using BaseTutorialStep::BaseTutorialStep;

    void OnExecuteTutorialStep() override;
    void OnTutorialStepComplete(bool result) override;
    void OnReExecuteTutorialStep() override;

    /// The pocket that is lit up.
    int holeIndexToPocket = 0;
    BoardAnimation::Clip animationToShow;
    Vec2 coinPositionToKeep{0};
    std::string retryMessage;
    /// Idle seconds before the demonstration plays again.
    float animationWaitTime = 0;

private:
    Routine BringCoin();
    void OnPuckAnimComplete();
    void StartAnimation();
    void StopAnimation();
    void StartWaitAnimation();
    void RegisterActions();
    void DeregisterActions();
    void OnCoinPocket() { result = true; }
    void OnStrikerStop();
    void DisableCarromHoleIndication();
    void SetHoleIndication(bool isOn) const;
    /// Takes the coin and lists it in play for the attempt.
    void TakeCoin();

    Ref<TutorialStrikerAimAction> tutorialStrikerAimAction;
    Ref<TutorialStrikerPowerAction> tutorialStrikerPowerAction;
    RoutineHandle waitAnimCo;
    bool result = false;
    Ref<board::Coin> activeCoin;
};

/// Pocketing a coin from anywhere on the baseline. Tried until a coin drops.
class CoinPocketTutorialStep final : public BaseTutorialStep {
public:
    using BaseTutorialStep::BaseTutorialStep;

    void OnExecuteTutorialStep() override;
    void OnTutorialStepComplete(bool result) override;
    void OnReExecuteTutorialStep() override;

    Vec2 coinPositionToKeep{0};
    std::string retryMessage;

private:
    void StartAttempt();
    void OnCoinPocket() { result = true; }
    void OnAllCoinStop();
    void CheckForResult() { OnTutorialStepComplete(result); }

    Ref<TutorialStrikerAimAction> tutorialStrikerAimAction;
    Ref<TutorialStrikerPowerAction> tutorialStrikerPowerAction;
    bool result = false;
    Ref<board::Coin> activeCoin;
};

}  // namespace game::challenge
