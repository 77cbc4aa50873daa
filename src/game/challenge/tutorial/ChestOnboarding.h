#pragma once

#include "game/Game.h"

namespace game::economy {
class Chest;
}

namespace game::challenge {

/// Walks a new player through the first chest: the tap on it, the keys button, each card and the close. It runs once;
/// its end sets "OnboardingState".
class ChestOnboarding final : public Component {
public:
    static inline Ref<ChestOnboarding> Instance;

    using Component::Component;

    /// Shows the overlay while the walkthrough is due.
    void CheckForOnboardingState();
    /// Starts it while it is due.
    void CheckForOnboarding();
    void OnStartOnboarding();
    /// Ends it as done.
    void OnStopOnboarding();
    /// Ends a running walkthrough without marking it done, so that it comes back.
    void OnResetOnboarding();

    /// A chest can be opened, and the player has opened none and never finished this.
    static bool IsOnboarding();

    bool isOnboardingOn = false;
    Ref<economy::Chest> myChest;

private:
    void Awake() override { Instance = this; }

    void SetScrolling(bool isOn) const;
    void SetKeyChest();
    static void SetChestsInteractable();
    static void UnlockChestInfoPopUp();
    void HideHands() const;

    void OnChestAnimationComplete();
    void OnChest();
    void OnChestInfoPopupShow();
    void OnChestOpen();
    void OnChestAnimComplete();
    void OnChestAnimTap(bool result);
    void OnCardShowTap();
};

}  // namespace game::challenge
