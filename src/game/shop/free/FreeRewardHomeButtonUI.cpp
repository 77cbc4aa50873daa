/*
 * Drives the home screen's gift button from FreeRewardManager's events. OnUpdateButton sorts the
 * button into one of two states, a bouncing icon that can be pressed or a disabled button with a
 * countdown, and gives the shop's own free reward button the same visibility. The events are
 * joined in OnEnable and left in OnDisable, so a disabled button gets no updates.
 */
#include "game/shop/free/FreeRewardHomeButtonUI.h"

#include "game/core/SoundManager.h"
#include "game/core/views/MoveWithCurveCoroutine.h"
#include "game/core/views/UIManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/screens/menu/BottomButtonAnimation.h"
#include "game/screens/menu/MainView.h"
#include "game/shop/tab/ShopView.h"

namespace game::shop {

using economy::FreeRewardManager;

FreeRewardHomeButtonUI::FreeRewardHomeButtonUI(GameObject& object) : Component(object) {
    // The curve runs from 0 up to 1 at its middle and back to 0, so the icon rises by 18 and
    // returns to its start. It does not play on enable, because OnUpdateButton decides whether it
    // should.
    animationCo = Find("giftIcon")
                      .Add<core::MoveWithCurveCoroutine>(
                          core::MoveWithCurveCoroutine::Settings{.startPos = {0, 0},
                                                                 .endPos = {0, 18},
                                                                 .speed = 0.45f,
                                                                 .waitTime = 0.6f,
                                                                 .moveCurve = Curve{{0, 0}, {0.5f, 1}, {1, 0}},
                                                                 .playOnEnable = false,
                                                                 .disablePos = 0});
    rewardButton.OnClick(this, &FreeRewardHomeButtonUI::OnTapButton);
}

void FreeRewardHomeButtonUI::OnEnable() {
    FreeRewardManager::onFreeCoinsTimeChange.Add(this, [this](const std::string& time) { timerText.SetText(time); });
    FreeRewardManager::onUpdateUI.Add(this, &FreeRewardHomeButtonUI::OnUpdateButton);
    // Catches up with whatever changed while the button was disabled.
    OnUpdateButton();
}

void FreeRewardHomeButtonUI::OnDisable() {
    FreeRewardManager::onFreeCoinsTimeChange.RemoveAll(this);
    FreeRewardManager::onUpdateUI.RemoveAll(this);
}

void FreeRewardHomeButtonUI::OnUpdateButton() const {
    // Stops a bounce that is already running before the state is chosen anew.
    ResetButton();
    // Without a manager nothing counts as available, so the button is disabled and shows the
    // timer.
    const bool isWaiting = FreeRewardManager::Instance && FreeRewardManager::Instance->IsAnyRewardAvailable();
    collectGroup.SetActive(isWaiting);
    timerGroup.SetActive(!isWaiting);
    rewardButton.SetInteractable(isWaiting);
    // The menu may have no shop view, and then just the home button is updated.
    if (const ShopView* shop = ShopView::OfMenu()) shop->gameObject.Find("shopFreeRewardButton").SetActive(isWaiting);
    if (isWaiting) animationCo->PlayAniamtion();
}

void FreeRewardHomeButtonUI::ResetButton() const {
    animationCo->StopAnimation();
    timerGroup.SetActive(false);
    collectGroup.SetActive(false);
}

void FreeRewardHomeButtonUI::OnTapButton() const {
    core::SoundManager::PlayButtonSFX();
    // The shop tab is opened first, so that the free rewards are shown on a tab the player can
    // see.
    core::UIManager::Instance->panelMainView->bottomBar->OnButtonClick(screens::MainView::kShopTab);
    if (ShopView* shop = ShopView::OfMenu()) shop->ShowFreeRewards();
}

}  // namespace game::shop
