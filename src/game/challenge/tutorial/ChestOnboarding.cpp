/*
 * Leads the player through opening a first chest, as a chain of callbacks in which each step
 * registers the next. OnStartOnboarding locks the menu's paging and picks the chest; tapping it
 * leads to the info pop-up, then to the reward screen's taps and cards, and at last to
 * OnStopOnboarding. OnResetOnboarding breaks the chain off at any step. Both endings must undo the
 * locks set on the way, and isOnboardingOn tells whether there is anything to undo.
 */
#include "game/challenge/tutorial/ChestOnboarding.h"

#include "game/challenge/tutorial/OnboardingView.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/screens/menu/MainView.h"
#include "game/shop/chests/ChestInfoPopUp.h"
#include "game/shop/chests/ChestUI.h"
#include "game/shop/reveal/ChestAnimationController.h"
#include "game/shop/reveal/RewardsClaimView.h"

namespace game::challenge {
namespace {

using shop::ChestAnimationController;

// From a chest tile's centre up to its picture; with y up, as the game places things.
constexpr Vec2 kOnChestPicture{0, 100};
constexpr float kHandOnChestScale = 0.7f;

OnboardingView& Overlay() {
    return *core::UIManager::Instance->panelOnboardingView;
}

shop::ChestInfoPopUp& InfoPopUp() {
    return *core::CommonUIManager::Instance->chestInfoPopUp;
}

shop::RewardsClaimView& RewardScreen() {
    return *core::CommonUIManager::Instance->rewardsClaimView;
}

}  // namespace

// All three must hold: a chest to open, the state still at 0, and no chest opened so far in the
// player's record.
bool ChestOnboarding::IsOnboarding() {
    const core::DataManager& data = *core::DataManager::Instance;
    return economy::ChestManager::Instance->IsAnyChestAvailable() && data.OnboardingState == 0 &&
           data.zaridePlayerData.chestOpen == 0;
}

// Only puts up the overlay; the locks and callbacks come with CheckForOnboarding.
void ChestOnboarding::CheckForOnboardingState() {
    if (!IsOnboarding()) return;
    Overlay().ShowView();
    Overlay().ShowChestFTUEParent();
}

void ChestOnboarding::CheckForOnboarding() {
    if (IsOnboarding()) OnStartOnboarding();
}

void ChestOnboarding::SetScrolling(bool isOn) const {
    const core::UIManager& menu = *core::UIManager::Instance;
    // A main view without the pager is left as it is.
    if (GameObject* pages = menu.panelMainView->gameObject.TryFind("scrollSnap")) Pager(*pages).SetInteractable(isOn);
}

void ChestOnboarding::OnStartOnboarding() {
    // Set before the early return below, so that OnResetOnboarding can still take down the overlay
    // and free the paging when no chest was picked.
    isOnboardingOn = true;
    SetScrolling(false);
    Overlay().ShowView();
    Overlay().ShowChestFTUEParent();
    SetKeyChest();
    if (!myChest || !myChest->chestUI) return;
    myChest->chestUI->RegisterOnOpenInfoAction(Bind(this, &ChestOnboarding::OnChest));
    myChest->chestUI->RegisterOnChestAnimationCompleteAction(Bind(this, &ChestOnboarding::OnChestAnimationComplete));
}

// Several chests of the ready type would all be candidates; the last of them is the one.
void ChestOnboarding::SetKeyChest() {
    const auto& chests = economy::ChestManager::Instance->chests;
    const auto ready =
        std::ranges::find_if(chests, [](const economy::Chest* chest) { return chest && chest->IsChestClaimable(); });
    if (ready == chests.end()) return;
    // The first claimable chest decides the type. With types A, B, B and the second chest
    // claimable, A is blocked and myChest ends up as the third.
    const core::ChestType type = (*ready)->chestType;
    for (economy::Chest* chest : chests) {
        if (chest->chestType == type) {
            myChest = chest;
        } else if (chest->chestUI) {
            // Stays blocked until SetChestsInteractable, which both endings call.
            chest->chestUI->isInteractable = false;
        }
    }
}

void ChestOnboarding::OnChestAnimationComplete() {
    if (!myChest || !myChest->chestUI) return;
    // A smaller hand on the chest's picture, above its name and its button, which it must not hide.
    Overlay().ShowHandObjectAt(myChest->chestUI->gameObject.Position() + kOnChestPicture, kHandOnChestScale);
}

void ChestOnboarding::OnChest() {
    Overlay().HideHandObject();
    shop::ChestInfoPopUp& popUp = InfoPopUp();
    // The close button and the way back are both shut, since leaving here would strand the chain
    // before OnChestOpen; UnlockChestInfoPopUp opens them again.
    popUp.closeButton.SetInteractable(false);
    popUp.popUpAnimation->canBeBack = false;
    popUp.onOpenedWithKeys.Add(this, &ChestOnboarding::OnChestOpen);
    // Only the keys open the first chest.
    popUp.openNowGemsButton.SetInteractable(false);
    popUp.popUpAnimation->RegisterAction(Bind(this, &ChestOnboarding::OnChestInfoPopupShow));
}

void ChestOnboarding::OnChestInfoPopupShow() {
    InfoPopUp().ShowHandAnimation();
}

void ChestOnboarding::OnChestOpen() {
    InfoPopUp().HideHandAnimation();
    // Registered before the chest's first animation ends, because the cards finish the tapping:
    // OnCardShowTap is the way out of the loop between OnChestAnimComplete and OnChestAnimTap.
    ChestAnimationController::RegisterCardShowAnimCompleteAction(Bind(this, &ChestOnboarding::OnCardShowTap));
    UnlockChestInfoPopUp();
    ChestAnimationController::RegisterChestAnimCompleteAction(Bind(this, &ChestOnboarding::OnChestAnimComplete));
}

void ChestOnboarding::OnChestAnimComplete() {
    RewardScreen().ShowHandObjectAt();
    ChestAnimationController::RegisterChestTapAction(Bind(this, &ChestOnboarding::OnChestAnimTap));
}

void ChestOnboarding::OnChestAnimTap(bool result) {
    RewardScreen().HideHandObject();
    // A true result means another round: the hand returns when the next chest animation completes.
    // On false nothing more is registered here, and the chain goes on through OnCardShowTap.
    if (result)
        ChestAnimationController::RegisterChestAnimCompleteAction(Bind(this, &ChestOnboarding::OnChestAnimComplete));
}

void ChestOnboarding::OnCardShowTap() {
    RewardScreen().ShowHandObjectAt();
    ChestAnimationController::RegisterChestAnimStopAction(Bind(this, &ChestOnboarding::OnStopOnboarding));
}

void ChestOnboarding::OnStopOnboarding() {
    // Drops the chain's remaining callbacks first, so that none of them brings a hand back after
    // the clean-up.
    ChestAnimationController::ResetAllActions();
    SetChestsInteractable();
    SetScrolling(true);
    isOnboardingOn = false;
    HideHands();
    Overlay().HideView();
    // Makes IsOnboarding false from now on. OnResetOnboarding leaves the state alone, so a
    // broken-off run can start again while the other conditions hold.
    core::DataManager::Instance->OnboardingState = 1;
}

void ChestOnboarding::OnResetOnboarding() {
    if (!isOnboardingOn) return;
    SetScrolling(true);
    HideHands();
    Overlay().HideView();
    SetChestsInteractable();
    // The chest's own callbacks go too; otherwise a later tap on it would run OnChest and lock the
    // pop-up outside the onboarding.
    if (myChest && myChest->chestUI) myChest->chestUI->DeregisterAllActions();
    isOnboardingOn = false;
    ChestAnimationController::ResetAllActions();
    UnlockChestInfoPopUp();
    // An empty action takes the place of OnChestInfoPopupShow, which would show the hand in the
    // pop-up.
    InfoPopUp().popUpAnimation->RegisterAction({});
}

void ChestOnboarding::SetChestsInteractable() {
    for (economy::Chest* chest : economy::ChestManager::Instance->chests) {
        if (chest && chest->chestUI) chest->chestUI->isInteractable = true;
    }
}

void ChestOnboarding::UnlockChestInfoPopUp() {
    shop::ChestInfoPopUp& popUp = InfoPopUp();
    popUp.closeButton.SetInteractable(true);
    popUp.popUpAnimation->canBeBack = true;
}

// Clears all three places where a hand can be, so the endings needn't know which step was reached.
void ChestOnboarding::HideHands() const {
    Overlay().HideHandObject();
    InfoPopUp().HideHandAnimation();
    RewardScreen().HideHandObject();
}

}  // namespace game::challenge
