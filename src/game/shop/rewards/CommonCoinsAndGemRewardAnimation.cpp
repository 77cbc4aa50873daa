/*
 * Presents a coin or gem reward and plays its claim. ShowView must run first, since it stores the
 * amount and the position that the claim reads later. A click on the button then starts three
 * things together: the button's shrinking, the particle burst and the countdown of the number. The
 * countdown's end plays the "out" clip, whose "HideView" event switches the object off.
 */
#include "game/shop/rewards/CommonCoinsAndGemRewardAnimation.h"

namespace game::shop {
namespace {

constexpr int kMostParticles = 30;
constexpr float kCountDownSeconds = 1;
constexpr float kButtonOutSeconds = 0.25f;

}  // namespace

CommonCoinsAndGemRewardAnimation::CommonCoinsAndGemRewardAnimation(GameObject& object) : Component(object) {
    burst = Find("burst").Add<ParticleSystem>(ParticleSettings{.size = {52, 76}, .speed = {300, 900}, .drag = 3});
    claimButton.OnClick(this, &CommonCoinsAndGemRewardAnimation::DoRewardAnimation);
    panelAnimation.OnEvent("HideView", this, &CommonCoinsAndGemRewardAnimation::HideView);
}

void CommonCoinsAndGemRewardAnimation::OnEnable() {
    // A claim leaves the button disabled and at scale 0, so each showing has to undo both.
    claimButton.SetInteractable(true);
    claimButton->SetLocalScale(1);
    CanvasGroup(*claimButton).SetAlpha(1);
}

void CommonCoinsAndGemRewardAnimation::ShowView(bool isCoin, int amount, Vec2 targetPosition) {
    gameObject.SetActive(true);
    targetPos = targetPosition;
    mainTotalCount = amount;
    burst->settings.sprite = isCoin ? "icons/coin" : "icons/gem";
    // An amount of 500 bursts 30 particles while the text still says x500; a negative amount
    // bursts none.
    burst->settings.burst = std::clamp(amount, 0, kMostParticles);
    rewardImage.SetSprite(burst->settings.sprite);
    coinShine.SetActive(isCoin);
    gemShine.SetActive(!isCoin);
    ShowCount(amount);
}

void CommonCoinsAndGemRewardAnimation::DoRewardAnimation() {
    claimButton.SetInteractable(false);
    StartCoroutine(ClaimButtonOutAnimation());
    burst->gameObject.SetPosition(targetPos);
    burst->Play();
    StartCoroutine(CountDecreaseAnimation());
}

Routine CommonCoinsAndGemRewardAnimation::ClaimButtonOutAnimation() {
    const auto shrink = [this](float progress) {
        CanvasGroup(*claimButton).SetAlpha(progress);
        claimButton->SetLocalScale(1 - ease::In().Evaluate(progress));
    };
    co_await Tween(kButtonOutSeconds, shrink, Timing::Unscaled);
}

Routine CommonCoinsAndGemRewardAnimation::CountDecreaseAnimation() {
    // The cast drops the fraction: 50 at progress 0.25 is 37.5 and shows as x37. Progress 1 gives
    // exactly 0.
    const auto count = [this](float progress) { ShowCount(static_cast<int>(mainTotalCount * (1.0 - progress))); };
    co_await Tween(kCountDownSeconds, count, Timing::Unscaled);
    coinShine.SetActive(false);
    gemShine.SetActive(false);
    panelAnimation.Play("out");
}

}  // namespace game::shop
