/*
 * Does what the reward cards have in common: it takes over the reward's data, veils a card that
 * must be earned with a video, and grants it once the video was watched. A card without an ad is
 * not claimed here, so its claim is up to the caller.
 */
#include "game/economy/rewards/BaseReward.h"

#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/services/ads/AdManager.h"
#include "game/shop/reveal/MainChestAnimationController.h"
#include "game/shop/reveal/RewardsClaimView.h"

namespace game::economy {

BaseReward::BaseReward(GameObject& object, std::string_view adPlace) : Component(object), adPlace(adPlace) {
    Button(Find("buttonWatchAd")).OnClick(this, &BaseReward::OnWatchAdReward);
}

void BaseReward::Init(const BaseRewardData& data) {
    rewardType = data.rewardType;
    quantityOfReward = data.amountOfReward;
    isAdReward = data.isAdReward;
    SetVeiled(isAdReward);
}

void BaseReward::OnWatchAdReward() {
    shop::RewardsClaimView::FireEvent_OnRequestAd();
    services::AdManager::Instance->ShowVideoAd(true, Bind(this, &BaseReward::OnVideoEnded), adPlace);
}

// The veil also marks the reward as still due. It is lifted before the grant, so a second call
// finds it gone and grants nothing. OnClaim precedes OnUpdateCard because the item cards animate
// from what the claim noted.
void BaseReward::OnVideoEnded(bool wasWatched) {
    if (!wasWatched || !watchAdRewardParent.IsActive()) return;
    SetVeiled(false);
    OnClaim();
    OnUpdateCard();
    OnAdRewardClaimed();
    core::UserHandler::Instance->SaveZarideData();
    shop::RewardsClaimView::FireEvent_OnShowAdSuccessfull(rewardType);
}

void BaseReward::SetVeiled(bool isVeiled) {
    watchAdRewardParent.SetActive(isVeiled);
    CanvasGroup(*face).SetAlpha(isVeiled ? 0 : 1);
}

shop::RewardsClaimView& BaseReward::Screen() {
    return *core::CommonUIManager::Instance->rewardsClaimView;
}

void BaseReward::SetTapButtonState(bool isOn) {
    Screen().mainChestAnimationController->SetTapButtonState(isOn);
}

}  // namespace game::economy
