/*
 * Shows the free coins and the ladder of ad rewards, and passes claims on to FreeRewardManager,
 * which holds the amounts, the claim counters and the timers. While enabled, the view listens to
 * the manager's events: the time events rewrite the countdowns, and onUpdateUI redraws it all
 * through UpdateView. A ladder slot's state follows from comparing its index with
 * currentAdRewardClaimStatus. The swelling amount and the flights towards the coin, gem and key
 * targets are started from outside, through the public methods.
 */
#include "game/shop/free/DailyRewardView.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/text/LocTextSetter.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/services/ads/AdManager.h"
#include "game/shop/rewards/CoinCollectAnimation.h"

namespace game::shop {
namespace {

using economy::FreeRewardManager;
using economy::FreeRewardType;

const Sprite kCoinSprite = "shop/coins-0";
const Sprite kGemsSprite = "shop/gems-0";
constexpr float kScaleUpDelay = 2;
constexpr float kLaterSlotAlpha = 0.5f;

Sprite PictureOf(const economy::AdRewardData& reward) {
    if (reward.typeOfReward == FreeRewardType::COINS) return kCoinSprite;
    if (reward.typeOfReward == FreeRewardType::GEMS) return kGemsSprite;
    // Whatever is neither coins nor gems is taken to be a key, and KeyIndex picks its sprite.
    return core::AssetManager::At(core::AssetManager::Instance->keySprites, reward.KeyIndex());
}

}  // namespace

// The free coins slot and the ad slots share this set of widgets. The amount text is also what the
// scale-up clip plays on, so both are found under the same name.
RewardStatus::RewardStatus(GameObject& slot)
    : slot(slot),
      scaleUpAnim(slot.Find("textAmount")),
      activeObject(slot.Find("highlight")),
      textAmount(slot.Find("textAmount")),
      imageReward(slot.Find("imageReward")),
      collectInGroup(slot.Find("collectInGroup")),
      collectInText(slot.Find("collectInText")),
      collectButton(slot.Find("buttonCollect")),
      collectWithAdButton(slot.Find("buttonWatch")),
      collectedParent(slot.Find("collectedMark")) {}

// The countdown group is not touched here; SetFreeCoinsStatus shows or hides it itself. The watch
// button is also disabled, so a slot has to enable it again after a reset.
void RewardStatus::Reset() const {
    activeObject.SetActive(false);
    collectButton.SetActive(false);
    collectWithAdButton.SetActive(false);
    collectWithAdButton.SetInteractable(false);
    collectedParent.SetActive(false);
}

DailyRewardView::DailyRewardView(GameObject& object, GameObject& coins, GameObject& gems, GameObject& keys)
    : BaseView(object) {
    Find("ladderResetGroup").Add<core::LocTextSetter>();
    Button(Find("buttonClose")).OnClick(this, [this] {
        core::SoundManager::PlayButtonSFX();
        HideView();
    });
    freeCoinsRewardStatus.collectButton.OnClick(this, &DailyRewardView::OnFreeCoinsButtonClick);
    freeCoinsRewardStatus.scaleUpAnim.OnEvent("SetCurrentFreeRewardAmount", this,
                                              &DailyRewardView::SetCurrentFreeRewardAmount);
    for (const Ref<GameObject>& slot : gameObject.FindAll("adSlot")) {
        // The size before the slot is added is its position: the first gets 0, the next 1. The
        // order in which FindAll gives the slots is therefore the order of the ladder.
        const int index = static_cast<int>(adsRewardStatus.size());
        // The handler keeps the index and not a reference to the slot, because the vector may move
        // its elements as it grows.
        adsRewardStatus.emplace_back(*slot).collectWithAdButton.OnClick(
            this, [this, index] { OnWatchRewardButtonClick(index); });
    }
    coinCollectAnimation = AddFlight("icons/coin", coins);
    gemCollectAnimation = AddFlight("icons/gem", gems);
    keyCollectAnimation = AddFlight("icons/key", keys);
}

CoinCollectAnimation& DailyRewardView::AddFlight(const Sprite& sprite, GameObject& target) const {
    CoinCollectAnimation& flight = gameObject.Find("flights").CreateChild("flight").Add<CoinCollectAnimation>(
        CoinCollectAnimation::Settings{.sprite = sprite});
    // The end of the flight is fixed here; the start is set before each play, as it depends on the
    // slot that paid.
    flight.endPos = target;
    return flight;
}

void DailyRewardView::OnEnable() {
    FreeRewardManager::onFreeCoinsTimeChange.Add(
        this, [this](const std::string& time) { freeCoinsRewardStatus.collectInText.SetText(time); });
    FreeRewardManager::onAdsRewardsTimeChange.Add(
        this, [this](const std::string& time) { adsRewardResetTimeText.SetText(time); });
    FreeRewardManager::onUpdateUI.Add(this, &DailyRewardView::UpdateView);
    // Events raised while the view was disabled were missed, so it is brought up to date at once.
    UpdateView();
}

void DailyRewardView::OnDisable() {
    // Each event joined in OnEnable is left here. Otherwise the manager would go on calling a
    // disabled view, and enabling it again would add the handlers a second time.
    FreeRewardManager::onFreeCoinsTimeChange.RemoveAll(this);
    FreeRewardManager::onAdsRewardsTimeChange.RemoveAll(this);
    FreeRewardManager::onUpdateUI.RemoveAll(this);
    StopAllCoroutines();
}

void DailyRewardView::UpdateView() {
    SetRewardData();
    SetFreeCoinsStatus();
    SetAdsRewardStatus();
}

void DailyRewardView::SetRewardData() const {
    const FreeRewardManager& rewards = *FreeRewardManager::Instance;
    const RewardStatus& free = freeCoinsRewardStatus;
    // The scale-up clip works on this text, so a redraw puts its size back to normal.
    free.textAmount->SetLocalScale(1);
    free.textAmount.SetNumber(rewards.freeCoinsAmountToGive);
    free.imageReward.SetSprite(kCoinSprite);
    free.slot.Set("claimable", rewards.isFreeCoinsAvailable);

    const std::vector<economy::AdRewardData>& ladder = rewards.GetMyRewardData().rewards;
    const int next = rewards.currentAdRewardClaimStatus;
    for (std::size_t slot = 0; slot < adsRewardStatus.size(); ++slot) {
        const RewardStatus& status = adsRewardStatus[slot];
        const int index = static_cast<int>(slot);
        // The layout may have more slots than the ladder has rewards. With 5 slots and 4 rewards,
        // slot 4 is hidden and the loop moves on before reading past the end of the ladder.
        status.slot.SetActive(slot < ladder.size());
        if (slot >= ladder.size()) continue;
        // A key shows 1 whatever its amountOfReward holds.
        status.textAmount.SetNumber(ladder[slot].IsKey() ? 1 : ladder[slot].amountOfReward);
        status.imageReward.SetSprite(PictureOf(ladder[slot]));
        status.slot.Set("claimable", index == next);
        // Slots after the next one are dimmed. With next = 2, slots 0 to 2 are opaque and those
        // from 3 on are at half strength.
        CanvasGroup(*status.slot).SetAlpha(index > next ? kLaterSlotAlpha : 1);
    }
}

void DailyRewardView::SetFreeCoinsStatus() const {
    const bool isAvailable = FreeRewardManager::Instance->isFreeCoinsAvailable;
    const RewardStatus& free = freeCoinsRewardStatus;
    free.Reset();
    free.collectButton.SetActive(isAvailable);
    free.activeObject.SetActive(isAvailable);
    free.collectInGroup.SetActive(!isAvailable);
    // The tick only comes at the next whole second; until then the line would read without a time.
    if (!isAvailable) free.collectInText.SetText(FreeRewardManager::Instance->FreeCoinsTimeLeft());
}

void DailyRewardView::SetAdsRewardStatus() const {
    const FreeRewardManager& rewards = *FreeRewardManager::Instance;
    const int next = rewards.currentAdRewardClaimStatus;
    // Either counter being away from zero means something has been claimed in this cycle. With
    // both at zero the reset countdown is hidden.
    const bool isCycleRunning = next != 0 || rewards.currentFreeRewardClaimStatus != 0;
    Widget(Find("ladderResetGroup")).SetActive(isCycleRunning);
    if (isCycleRunning) adsRewardResetTimeText.SetText(rewards.LadderTimeLeft());
    for (std::size_t slot = 0; slot < adsRewardStatus.size(); ++slot) {
        const RewardStatus& status = adsRewardStatus[slot];
        const int index = static_cast<int>(slot);
        // The reset has to come first, since it would undo the settings below.
        status.Reset();
        // With next = 2, slots 0 and 1 show the collected mark, slot 2 is highlighted and can be
        // pressed, and later slots show a disabled watch button. Once next reaches the number of
        // slots, all are marked as collected.
        if (index == next) {
            status.activeObject.SetActive(true);
            status.collectWithAdButton.SetInteractable(true);
        }
        if (index < next) {
            status.collectedParent.SetActive(true);
        } else {
            status.collectWithAdButton.SetActive(true);
        }
    }
}

void DailyRewardView::OnFreeCoinsButtonClick() {
    core::SoundManager::PlayButtonSFX();
    // The view changes nothing itself; it redraws when the manager raises onUpdateUI.
    FreeRewardManager::Instance->OnFreeCoinsRewardSuccessfull();
}

void DailyRewardView::OnWatchRewardButtonClick(int index) {
    core::SoundManager::PlayButtonSFX();
    services::AdManager::Instance->ShowVideoAd(
        true,
        [index](bool isSuccess) {
            // The callback holds the index and not the view, so the reward is still given if the
            // view is gone when the video ends. The manager is checked for the same reason.
            if (isSuccess && FreeRewardManager::Instance) FreeRewardManager::Instance->OnAdsRewardSuccessfull(index);
        },
        "daily_free_reward");
}

void DailyRewardView::StartScaleUpAnimation(int lastCoins) {
    // UpdateView writes the next amount into this same text, so a redraw has to come before this
    // call, or the amount just given would be overwritten.
    freeCoinsRewardStatus.textAmount.SetNumber(lastCoins);
    // A swell still waiting from an earlier collection is dropped, so that two quick collections
    // do not play it twice.
    scaleUp.Stop();
    scaleUp = Invoke(kScaleUpDelay, [this] { freeCoinsRewardStatus.scaleUpAnim.Play("TextScaleUp"); });
}

void DailyRewardView::SetCurrentFreeRewardAmount() const {
    freeCoinsRewardStatus.textAmount.SetNumber(FreeRewardManager::Instance->freeCoinsAmountToGive);
}

void DailyRewardView::PlayFreeCoinsFlight() const {
    coinCollectAnimation->startPos = freeCoinsRewardStatus.imageReward.operator->();
    coinCollectAnimation->PlayMove();
}

void DailyRewardView::PlayLadderFlight(int index, economy::FreeRewardType type) const {
    // An index without a slot is ignored, so no flight starts.
    if (index < 0 || index >= std::ssize(adsRewardStatus)) return;
    // As in PictureOf, any type other than coins and gems counts as a key.
    CoinCollectAnimation& flight = type == FreeRewardType::COINS  ? *coinCollectAnimation
                                   : type == FreeRewardType::GEMS ? *gemCollectAnimation
                                                                  : *keyCollectAnimation;
    flight.startPos = adsRewardStatus[static_cast<std::size_t>(index)].imageReward.operator->();
    flight.PlayMove();
}

}  // namespace game::shop
