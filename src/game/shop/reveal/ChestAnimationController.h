#pragma once

#include "game/Game.h"

namespace game::shop {

class MainChestAnimationController;
class RewardsClaimView;

/// Turns the taps and the clips' events of a chest's opening into its next step.
class ChestAnimationController : public Component {
public:
    ChestAnimationController(GameObject& object, RewardsClaimView& view, MainChestAnimationController& main);

    // Hooks for whoever guides the player. Each runs once, and registering replaces one that has not run.

    /// At the next tap on the chest, with whether it brought another card.
    static void RegisterChestTapAction(std::function<void(bool)> action);
    /// When the next thrown card has landed.
    static void RegisterChestAnimCompleteAction(Action action);
    /// When every card of the final layout has been revealed.
    static void RegisterCardShowAnimCompleteAction(Action action);
    /// When the final layout is closed.
    static void RegisterChestAnimStopAction(Action action);
    static void ResetAllActions();
    static void OnChestAnimComplete();

    /// Closes the final layout, unless it is still being revealed.
    void StopAnimation();

private:
    void SwitchToClickAnimation();
    void PlayClickAnimation();
    void OnCardAnimationComplete();
    void StartCardShowAnimation();

    RewardsClaimView& view;
    MainChestAnimationController& mainChestAnimationController;
};

}  // namespace game::shop
