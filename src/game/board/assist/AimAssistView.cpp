/*
 * Keeps the aim help's button in step with the manager's events. The player's own turn lights the
 * button up and refreshes its price, switching the help on refreshes it again, and using the help
 * up greys it out. A tap changes nothing here directly: it asks the manager, whose enable event
 * then comes back to this view.
 */
#include "game/board/assist/AimAssistView.h"

#include "game/board/assist/AimAssistManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PopupGameplayMassage.h"

namespace game::board {
namespace {

constexpr float kUnavailableAlpha = 0.5f;

}  // namespace

AimAssistView::AimAssistView(GameObject& object) : BaseView(object) {
    aimAssistButton.OnClick(this, &AimAssistView::OnAimAssistTap);
    noGemsButton.OnClick(this, &AimAssistView::OnNoGemsTap);
}

void AimAssistView::OnEnable() {
    AimAssistManager::onAimAssistUpdate.Add(this, &AimAssistView::OnTurn);
    AimAssistManager::onAimAssistEnable.Add(this, &AimAssistView::OnSwitchedOn);
    AimAssistManager::onAimAssistConsumed.Add(this, [this] { SetAimAssistView(false); });
    // Fills in the price first; the next call then disables whatever this one made tappable, until
    // a turn begins.
    OnUpdateAimAssistState();
    SetAimAssistView(false);
}

void AimAssistView::OnDisable() {
    AimAssistManager::onAimAssistUpdate.RemoveAll(this);
    AimAssistManager::onAimAssistEnable.RemoveAll(this);
    AimAssistManager::onAimAssistConsumed.RemoveAll(this);
}

void AimAssistView::OnAimAssistTap() {
    AimAssistManager::Instance->OnUseAimAssist();
}

void AimAssistView::OnNoGemsTap() {
    core::GameplayUIManager::Instance->gameplayView->outOfGemsPopUp->ShowView("Out of Gems !");
}

void AimAssistView::OnTurn() {
    const bool isMyTurn = core::GameManager::Instance->currentGameMode->IsMyTurn();
    if (isMyTurn && AimAssistManager::Instance->IsAimAssitOnBoarding()) handAnimation.SetActive(true);
    SetAimAssistView(isMyTurn);
    // Must follow SetAimAssistView, which makes the button tappable whatever the price; this takes
    // that back when the player cannot pay.
    if (isMyTurn) OnUpdateAimAssistState();
}

void AimAssistView::OnSwitchedOn() {
    handAnimation.SetActive(false);
    OnUpdateAimAssistState();
}

void AimAssistView::OnUpdateAimAssistState() {
    const AimAssistManager& assist = *AimAssistManager::Instance;
    aimAssistButton.SetInteractable(assist.CanUseAimAssist());
    // CanUseAimAssist is also false while the help is on, and that is no lack of gems, hence the
    // second test.
    noGemsButton.SetActive(!assist.CanUseAimAssist() && !assist.isAimAssistOn);
    aimAssistCost.SetText(assist.GetAimAssistCost());
    // While free uses remain the number beside it counts them, not gems.
    gemsImage.SetActive(!assist.IsFree());
}

void AimAssistView::SetAimAssistView(bool isAvailable) {
    aimAssistButton.SetInteractable(isAvailable);
    canvasGroup.SetAlpha(isAvailable ? 1 : kUnavailableAlpha);
    if (isAvailable) return;
    noGemsButton.SetActive(false);
    handAnimation.SetActive(false);
}

}  // namespace game::board
