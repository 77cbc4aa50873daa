/*
 * Runs the Lucky Shot popups: they offer a free or paid shot, ask again when the player closes an
 * offer, show what the rings pay and let the player collect it. The popups reach each other, the
 * current mode and the manager through the singletons behind the accessors below, so those must
 * exist before a handler runs. A play button ends in OnPlayFree or OnPlayPlatinumShots, which set
 * the shot type on the mode and then begin it; with no paid shot left, it starts a purchase
 * instead. Ring states arrive as one text with a part for each ring, split by '$'.
 */
#include "game/challenge/luckyshot/LuckyShotView.h"

#include "base/Strings.h"
#include "game/challenge/luckyshot/ChallengeSceneMainView.h"
#include "game/challenge/luckyshot/ChallengeSceneManager.h"
#include "game/challenge/luckyshot/ChallengeUIManager.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/challenge/luckyshot/TargetZone.h"
#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/rewards/CoinCollectAnimation.h"

namespace game::challenge {
namespace {

using core::LocalizationManager;
using enum LuckyShotChallengeType;

// Matched by text against the event in the animation clips. Where a handler is bound to it, the
// out clip only starts the hiding, and this event switches the object off.
constexpr auto kHideEvent = "HideWithoutAnim";
// Seconds from the tap on collect. The count starts at 0.5 and is given 2 seconds, so it is over
// at 2.5, before the claim runs at 3. Keep that order when changing any of the three.
constexpr double kClaimDelay = 3;
constexpr double kCountDelay = 0.5;
constexpr float kCountSeconds = 2;

LuckyShotView& Popups() {
    return *ChallengeUIManager::Instance->panelLuckyShotView;
}

ChallengeSceneMainView& MainView() {
    return *ChallengeUIManager::Instance->panelChallengeSceneMainView;
}

SkillShotManager& Manager() {
    return *SkillShotManager::Instance;
}

// Read from the player's data on each call, so shots bought while a popup is open count at the
// next tap.
int ShotsLeft() {
    return Manager().skillShotPlayerData().numberOfPlatinumShots;
}

}  // namespace

LuckyShotChallengeMode& Mode() {
    return *ChallengeSceneManager::Instance->luckyShotChallengeMode;
}

// ---- Reward panels

SkillShotRewardInfoUI::SkillShotRewardInfoUI(GameObject& object, bool isPopUp) : BaseView(object), isPopUp(isPopUp) {
    // The ring number is the index in all four lists, and SetRewardInfo and SetRewardStatus rely
    // on that. Rows are found by name, from "ring0" upwards. Ticks start hidden everywhere, while
    // circles start visible on the board's panel only.
    for (int ring = 0; ring < TargetZone::kRingCount; ++ring) {
        GameObject& row = Find(fmt::format("ring{}", ring));
        rewardImages.emplace_back(row.Find("rewardImage"));
        rewardAmount.emplace_back(row.Find("rewardAmount"));
        correctImages.emplace_back(row.Find("correctImage"));
        circleList.emplace_back(row.Find("circle"));
        correctImages.back().SetActive(false);
        circleList.back().SetActive(!isPopUp);
    }
    Widget(Find("panel")).Set("onBoard", !isPopUp);
    // The popups' panels show with their popups; the board's comes and goes with the shots.
    if (isPopUp) gameObject.SetActive(true);
    // Only the board's panel plays an out clip of its own, so only it needs the event that ends
    // the clip.
    if (!isPopUp) myAnimator.OnEvent(kHideEvent, this, &SkillShotRewardInfoUI::HideWithoutAnim);
}

// The contents are refreshed even when the panel is already up, and rings that have paid are set
// without animation. Only a board panel that is hidden goes on to play its in clip, and it is
// activated first.
void SkillShotRewardInfoUI::ShowView(LuckyShotChallengeType type) {
    ResetUI(type, true);
    if (isPopUp || gameObject.IsActive()) return;
    gameObject.SetActive(true);
    myAnimator.Play("Shot Info Panel In Animation");
}

// Takes the type from the mode. With NONE the shot picture stays as it was, and the amounts are
// those of the paid shot, because GetRewards treats everything but SKILL_SHOT as paid.
void SkillShotRewardInfoUI::ShowView() {
    ShowView(Mode().luckyShotChallengeType);
}

void SkillShotRewardInfoUI::HideView() {
    if (!isPopUp && gameObject.IsActive()) myAnimator.Play("Shot Info Panel Out Animation");
}

// The type is stored first because the two calls after it read the field. A free shot keeps no
// ring states, so it passes an empty text, which counts as fresh; a paid shot reads them from the
// player's data. NONE leaves the marks untouched.
void SkillShotRewardInfoUI::ResetUI(LuckyShotChallengeType type, bool reset) {
    challengeType = type;
    SetShotType();
    SetRewardInfo();
    if (type == SKILL_SHOT) SetRewardStatus("", reset);
    if (type == PLATINUM_SHOT) SetRewardStatus(Manager().skillShotPlayerData().platinumShotTargetInfo, reset);
}

void SkillShotRewardInfoUI::SetShotType() {
    if (challengeType == NONE) return;
    const auto& images = Popups().shotTypeImages;
    shotTypeImage.SetSprite(images.at(challengeType == SKILL_SHOT ? 0 : 1));
}

// The reward type is used directly as an index into rewardsImages, so that list must follow the
// order of the enum. Both at() calls throw when an entry is missing; GetRewards replaces a
// configured list that is shorter than the ring count.
void SkillShotRewardInfoUI::SetRewardInfo() {
    const auto& rewards = Manager().GetRewards(challengeType);
    for (size_t ring = 0; ring < rewardImages.size(); ++ring) {
        const BaseLuckyShotReward& reward = rewards.at(ring);
        rewardImages[ring].SetSprite(Popups().rewardsImages.at(static_cast<size_t>(reward.rewardType)));
        rewardAmount[ring].SetNumber(reward.amountOfReward);
    }
}

void SkillShotRewardInfoUI::SetRewardStatus(std::string_view zoneInfo, bool reset) {
    std::vector<std::string> parts =
        base::Split(zoneInfo.empty() ? std::string_view(SkillShotManager::kFreshTargetInfo) : zoneInfo, '$');
    // A text without a part for every ring counts as fresh.
    if (parts.size() != TargetZone::kRingCount) parts.assign(TargetZone::kRingCount, "1");
    // "1" means the ring still pays, and any other part means it has paid. With "1$0$1", a popup
    // ticks ring 1 only. The board shows circles 0 and 2, and hides circle 1 at once on a reset or
    // plays it out otherwise.
    for (size_t ring = 0; ring < TargetZone::kRingCount; ++ring) {
        const bool pays = parts[ring] == "1";
        if (isPopUp) {
            correctImages[ring].SetActive(!pays);
        } else if (pays) {
            circleList[ring].SetActive(true);
        } else if (reset) {
            circleList[ring].SetActive(false);
        } else if (circleList[ring].IsActive()) {
            // The check on the circle keeps one that is already hidden from playing its clip again
            // when the same states arrive twice.
            myAnimator.Play(fmt::format("{} Circle Out Animation", ring));
        }
    }
}

// ---- The free-shot popup

SkillShotPopUp::SkillShotPopUp(GameObject& object) : Component(object) {
    popUpAnimation = object.Add<core::PopUpAnimation>();
    rewardInfo = Find("rewardSlot").Spawn<SkillShotRewardInfoUI>(true);
    button.OnClick(this, &SkillShotPopUp::OnFree);
    closeButton.OnClick(this, &SkillShotPopUp::OnClose);
    myAnimation.OnEvent(kHideEvent, this, &SkillShotPopUp::HideWithoutAnim);
}

// An empty text means there is nothing to play, as when a result is shown, and the button stays
// hidden. Otherwise the text is a term to translate. The popup is filled before it is shown.
void SkillShotPopUp::ShowPopup(std::string_view text, bool isCloseShown) {
    button.SetActive(false);
    if (!text.empty()) {
        button.SetActive(true);
        buttonName.SetText(LocalizationManager::GetTranslation(text));
    }
    closeButton.SetActive(isCloseShown);
    rewardInfo->ShowView(SKILL_SHOT);
    popUpAnimation->ShowView();
}

void SkillShotPopUp::OnFree() {
    Popups().OnPlayFree();
    HidePopUp();
}

// Closing does not drop the offer: the rewards move to the board's panel, and the reminder's
// button can still start the free shot. The action captures nothing and so does not depend on this
// popup staying open.
void SkillShotPopUp::OnClose() {
    Popups().skillShotRewardInfo->ShowView(SKILL_SHOT);
    Popups().luckyShotRemainderPopUp->ShowView(
        LocalizationManager::GetTranslation("Are you sure you don't want to try it for free?"), "Play Free!", "",
        [] { Popups().OnPlayFree(); });
    HidePopUp();
}

void SkillShotPopUp::HidePopUp() {
    popUpAnimation->HideView();
}

// ---- The paid-shot popup

PlatinumShotPopUp::PlatinumShotPopUp(GameObject& object) : Component(object) {
    popUpAnimation = object.Add<core::PopUpAnimation>();
    rewardInfo = Find("rewardSlot").Spawn<SkillShotRewardInfoUI>(true);
    button.OnClick(this, &PlatinumShotPopUp::OnPlatinumShotsPlay);
    closeButton.OnClick(this, &PlatinumShotPopUp::OnClose);
}

// The amount is a price when the pack is offered and a count when shots are left. The space in
// front of it separates it from the button's name.
void PlatinumShotPopUp::ShowPopup(std::string_view amount, std::string_view text, bool isCloseShown, bool withPopIn) {
    button.SetActive(false);
    if (!text.empty()) {
        button.SetActive(true);
        buttonName.SetText(LocalizationManager::GetTranslation(text));
        buttonAmount.SetText(fmt::format(" {}", amount));
    }
    closeButton.SetActive(isCloseShown);
    rewardInfo->ShowView(PLATINUM_SHOT);
    popUpAnimation->ShowView();
    if (withPopIn) PlayPopInAnimation();
}

void PlatinumShotPopUp::HidePopUp() {
    popUpAnimation->HideView();
}

// Only starts the purchase; no shots are added here.
void PlatinumShotPopUp::OnPurchasePlatinumShots() {
    services::IAPManager::Instance->OnItemPurchase(SkillShotManager::PLATINUM_IAP_INDEX);
}

// With no shots left the method returns before HidePopUp, so the popup stays open while the
// purchase runs. With shots left, the zone's effect is stopped before the mode begins.
void PlatinumShotPopUp::OnPlatinumShotsPlay() {
    if (ShotsLeft() <= 0) {
        Mode().ResetZoneWithAnim();
        return OnPurchasePlatinumShots();
    }
    Mode().targetZone->StopAnimEffect();
    Popups().OnPlayPlatinumShots();
    HidePopUp();
}

// The reminder repeats the offer that was just closed. With no shots left it names the price and
// its button buys the pack; with, say, 2 left it shows "2" and its button plays one.
void PlatinumShotPopUp::OnClose() {
    Mode().ActivateCarromBoarder();
    Popups().skillShotRewardInfo->ShowView(PLATINUM_SHOT);
    if (ShotsLeft() <= 0) {
        Mode().ResetZoneWithAnim();
        const std::string& price = Manager().platinumShotPrice;
        Popups().luckyShotRemainderPopUp->ShowView(
            GetLuckyShotReminderMsg("Are you sure you don't want to try 3 shots for AMT$?", price), "Play", price,
            Bind(this, &PlatinumShotPopUp::OnPurchasePlatinumShots));
    } else {
        Mode().targetZone->StopAnimEffect();
        Popups().luckyShotRemainderPopUp->ShowView(
            LocalizationManager::GetTranslation("Are you sure you don't want to play?"), "Play",
            std::to_string(ShotsLeft()), [] { Popups().OnPlayPlatinumShots(); });
    }
    HidePopUp();
}

std::string PlatinumShotPopUp::GetLuckyShotReminderMsg(std::string_view term, std::string_view amount) {
    return LuckyShotView::GetLuckyShotReminderMsg(term, amount);
}

// ---- The reminder

LuckyShotRemainderPopUp::LuckyShotRemainderPopUp(GameObject& object) : BaseView(object) {
    button.OnClick(this, &LuckyShotRemainderPopUp::OnTapButton);
    myAnimation.OnEvent(kHideEvent, this, &LuckyShotRemainderPopUp::HideWithoutAnim);
}

void LuckyShotRemainderPopUp::ShowView(std::string_view title, std::string_view text, std::string_view amount,
                                       Action action) {
    mainTitleText.SetText(title);
    buttonText.SetText(LocalizationManager::GetTranslation(text));
    // Without an amount the text has the button to itself and is centred; with one it is set to
    // the right, next to the amount.
    buttonText.SetAlignment(amount.empty() ? TextAlignment::Center : TextAlignment::Right);
    buttonTextAmount.SetText(fmt::format(" {}", amount));
    buttonTextAmount.SetActive(!amount.empty());
    actionToCall = std::move(action);
    gameObject.SetActive(true);
    myAnimation.Play("Lucky Shot Reminder In Animation");
}

// Only starts the clip. The object stays active until the clip's event calls HideWithoutAnim, and
// the stored action stays until the next ShowView replaces it.
void LuckyShotRemainderPopUp::HideView() {
    myAnimation.Play("Lucky Shot Reminder Out Animation");
}

void LuckyShotRemainderPopUp::OnTapButton() {
    // The action may close this reminder, which must not lose it halfway.
    if (Action action = actionToCall) action();
}

// ---- Collecting

RewardCollectView::RewardCollectView(GameObject& object) : BaseView(object) {
    popUpAnimation = object.Add<core::PopUpAnimation>(core::PopUpMotion{.canBeBack = false});
    // The sprite and the end point depend on the prize and are filled in by SetRewardsInfo before
    // each show. Only the start point is fixed here.
    coinCollectAnimation = Find("coinCollect").Add<shop::CoinCollectAnimation>(shop::CoinCollectAnimation::Settings{});
    coinCollectAnimation->startPos = Find("prizeImage");
    myCollectButton.OnClick(this, &RewardCollectView::OnCollectButtonClick);
}

void RewardCollectView::ShowView(Action action) {
    actionToCall = std::move(action);
    ShowView();
}

// Undoes what the last collect switched off, as the same view serves every prize. The prize is set
// before the popup appears.
void RewardCollectView::ShowView() {
    myCollectButton.SetInteractable(true);
    highLightObj.SetActive(true);
    SetRewardsInfo();
    popUpAnimation->ShowView();
}

void RewardCollectView::HideView() {
    popUpAnimation->HideView();
}

// A missing type, a negative ring or a reward that is neither coins nor gems returns early and
// leaves the former prize in place. Otherwise a reward of 50 coins reads "50" and the translated
// "Coins", and the flight ends at the coin counter; gems fly to theirs.
void RewardCollectView::SetRewardsInfo() {
    const LuckyShotChallengeType type = Mode().luckyShotChallengeType;
    const int ring = Mode().ChallengeResult();
    if (type == NONE || ring < 0) return;
    const BaseLuckyShotReward& reward = Manager().GetRewards(type).at(ring);
    const bool isGems = reward.rewardType == core::RewardType::GEMS;
    if (!isGems && reward.rewardType != core::RewardType::COINS) return;
    const Sprite sprite = isGems ? "icons/gem" : "icons/coin";
    prizeImage.SetSprite(sprite);
    prizeText.SetText(
        fmt::format("{} {}", reward.amountOfReward, LocalizationManager::GetTranslation(isGems ? "Gems" : "Coins")));
    coinCollectAnimation->settings.sprite = sprite;
    coinCollectAnimation->endPos = isGems ? MainView().gemsImage : MainView().coinsImage;
}

void RewardCollectView::OnCollectButtonClick() {
    // The first tap disables the button, so a second tap stops here and one show can queue only
    // one claim.
    if (!myCollectButton.IsInteractable()) return;
    myCollectButton.SetInteractable(false);
    highLightObj.SetActive(false);
    coinCollectAnimation->PlayMove();
    // Both waits count from the tap, and end with the screen's scene.
    ChallengeSceneMainView& main = MainView();
    // The action is copied into the timer, so a later ShowView that stores another one does not
    // change what this tap claims.
    main.Invoke(float(kClaimDelay), [action = actionToCall] { Call(action); });
    main.Invoke(float(kCountDelay), [&main] { main.StartCountCoroutine(kCountSeconds); });
}

// ---- The layer

LuckyShotView::LuckyShotView(GameObject& object) : BaseView(object) {
    // Built with false, this is the board's panel. The two popups build their own panels with
    // true.
    skillShotRewardInfo = object.Spawn<SkillShotRewardInfoUI>(false);
    skillShotPopUp = object.Spawn<SkillShotPopUp>();
    platinumShotPopUp = object.Spawn<PlatinumShotPopUp>();
    luckyShotRemainderPopUp = object.Spawn<LuckyShotRemainderPopUp>();
    rewardCollectView = object.Spawn<RewardCollectView>();
}

void LuckyShotView::ShowSkillShotPopUp() {
    skillShotPopUp->ShowPopup("Play Free!", true);
    MainView().SetBackButton(true);
}

// Reuses the free-shot popup with neither a play nor a close button, so its own handlers cannot
// dismiss it.
void LuckyShotView::ShowResultPopUp() {
    skillShotPopUp->ShowPopup("", false);
    MainView().SetBackButton(true);
}

// The button carries the price here and the number of shots in ShowRemainingPlatinumShotPopUp, but
// the label decides nothing: the tap checks the shots left and then buys or plays.
void LuckyShotView::ShowPlatinumShotPopUp(bool withPopIn) {
    core::SoundManager::PlayPlatinumShotPopUpShowSFX();
    platinumShotPopUp->ShowPopup(Manager().platinumShotPrice, "Play", true, withPopIn);
    MainView().SetBackButton(true);
}

void LuckyShotView::ShowRemainingPlatinumShotPopUp() {
    core::SoundManager::PlayPlatinumShotPopUpShowSFX();
    platinumShotPopUp->ShowPopup(std::to_string(ShotsLeft()), "Play", true, false);
    MainView().SetBackButton(true);
}

void LuckyShotView::HideReminder() {
    // Play can also be tapped in a popup while no reminder is open, and then there is no clip to
    // play.
    if (luckyShotRemainderPopUp->gameObject.IsActive()) luckyShotRemainderPopUp->HideView();
}

// The type is set before OnModeBegin, so the mode starts with the shot that was chosen.
void LuckyShotView::OnPlayFree() {
    HideReminder();
    Mode().luckyShotChallengeType = SKILL_SHOT;
    Mode().OnModeBegin();
}

// With none left it returns before changing anything, so the mode keeps its type and an open
// reminder stays.
void LuckyShotView::OnPlayPlatinumShots() {
    // Shots are granted when they are paid for, never here.
    if (ShotsLeft() <= 0) return;
    HideReminder();
    Mode().luckyShotChallengeType = PLATINUM_SHOT;
    Mode().OnModeBegin();
}

void LuckyShotView::OnQuit() {
    Mode().OnModeEnd();
}

std::string LuckyShotView::GetLuckyShotReminderMsg(std::string_view term, std::string_view amount) {
    return LocalizationManager::GetTranslation(term, "{AMT}", amount);
}

}  // namespace game::challenge
