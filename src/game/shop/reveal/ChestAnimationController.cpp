/*
 * Drives a chest's opening from taps and clip events. The first tap swaps the intro for the click
 * stage, and each tap asks the view for its next card until none is left, which starts the final
 * layout. The clips' events then hand input, landed cards and the reveal back to this controller
 * or to the main one. Hooks registered through the static functions are shared state, called along
 * the way.
 */
#include "game/shop/reveal/ChestAnimationController.h"

#include "game/core/SoundManager.h"
#include "game/shop/reveal/MainChestAnimationController.h"
#include "game/shop/reveal/RevealEffects.h"
#include "game/shop/reveal/RewardsClaimView.h"

namespace game::shop {
namespace {

struct Hooks {
    std::function<void(bool)> onTap;
    Action onAnimComplete;
    Action onCardShowAnimComplete;
    Action onStopAnim;
};
// Shared by the static registration functions, which have no controller instance to write to.
PerRun<Hooks> pending;

template <class Hook, class... Args>
void CallAction(Hook& hook, Args... args) {
    // The hook is emptied before it is called, so a successor that it registers from inside the
    // call is kept.
    Call(std::exchange(hook, {}), args...);
}

}  // namespace

ChestAnimationController::ChestAnimationController(GameObject& object, RewardsClaimView& view,
                                                   MainChestAnimationController& main)
    : Component(object), view(view), mainChestAnimationController(main) {
    main.tapButton.OnClick(
        this, [this, &main] { main.introAnimation.IsActive() ? SwitchToClickAnimation() : PlayClickAnimation(); });
    main.tapButtonT.OnClick(this, &ChestAnimationController::StopAnimation);

    const auto enableInput = [&main] { main.SetTapButtonState(true); };
    main.introAnimation.OnEvent("EnableInput", this, enableInput);
    main.clickAnimation.OnEvent("EnableInput", this, enableInput);
    main.clickAnimation.OnEvent("OnCardAnimationComplete", this, &ChestAnimationController::OnCardAnimationComplete);
    main.cardShowAnimation.OnEvent("SetButtonsData", &main, &MainChestAnimationController::SetActiveFreeGemsButton);
    main.cardShowAnimation.OnEvent("ShowCards", &main, &MainChestAnimationController::PlayCardAnimation);

    RevealEffects::Attach(main.introAnimation, main.clickAnimation, main.cardShowAnimation);
}

void ChestAnimationController::SwitchToClickAnimation() {
    mainChestAnimationController.introAnimation.SetActive(false);
    mainChestAnimationController.clickAnimation.SetActive(true);
    PlayClickAnimation();
}

void ChestAnimationController::PlayClickAnimation() {
    // Taps stay off until the clip's EnableInput event, so a quick second tap cannot skip a card.
    mainChestAnimationController.SetTapButtonState(false);
    core::SoundManager::PlayButtonSFX();
    // Must precede the hook, which receives its result. With three cards, taps one to three give
    // true, and the fourth gives false and starts the final layout.
    const bool hasCard = view.EnableNextCard();
    CallAction(pending->onTap, hasCard);
    if (!hasCard) return StartCardShowAnimation();
    mainChestAnimationController.clickAnimation.Play("click");
}

void ChestAnimationController::OnCardAnimationComplete() {
    view.UpdateCurrentCard();
    CallAction(pending->onAnimComplete);
}

void ChestAnimationController::StartCardShowAnimation() {
    mainChestAnimationController.HideStages();
    mainChestAnimationController.cardShowAnimation.SetActive(true);
    mainChestAnimationController.cardShowAnimation.Play("cardShow");
}

void ChestAnimationController::StopAnimation() {
    // The button for another chest also ends up here. Closing during the reveal would destroy
    // cards that AnimateCards is still stepping through.
    if (mainChestAnimationController.IsRevealingCards()) return;
    CallAction(pending->onStopAnim);
    view.ResetView();
}

void ChestAnimationController::OnChestAnimComplete() {
    CallAction(pending->onCardShowAnimComplete);
}

void ChestAnimationController::RegisterChestTapAction(std::function<void(bool)> action) {
    pending->onTap = std::move(action);
}

void ChestAnimationController::RegisterChestAnimCompleteAction(Action action) {
    pending->onAnimComplete = std::move(action);
}

void ChestAnimationController::RegisterCardShowAnimCompleteAction(Action action) {
    pending->onCardShowAnimComplete = std::move(action);
}

void ChestAnimationController::RegisterChestAnimStopAction(Action action) {
    pending->onStopAnim = std::move(action);
}

void ChestAnimationController::ResetAllActions() {
    pending = Hooks{};
}

}  // namespace game::shop
