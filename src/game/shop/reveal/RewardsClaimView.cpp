/*
 * Builds a card for each reward, shows the cards one per tap and finally lays them out together.
 * OnRewardsClaim clears any earlier opening, creates and grants the cards, sets the chest's look
 * and shows the screen. From then on the animation controllers call in: EnableNextCard steps the
 * active index, UpdateCurrentCard refreshes a landed card, and TransferParentsAndActivateCards
 * fills the slots. ResetView ends it from any stage by destroying the cards and hiding the view.
 * The card list and the list of entrance animations run in parallel and are filled and cleared
 * together.
 */
#include "game/shop/reveal/RewardsClaimView.h"

#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/rewards/CurrencyCard.h"
#include "game/economy/rewards/PuckCards.h"
#include "game/economy/rewards/StrikerCards.h"
#include "game/screens/menu/HomeView.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/chests/ItemAvailableAnimation.h"
#include "game/shop/reveal/CardRevealGlowAnimation.h"
#include "game/shop/reveal/MainChestAnimationController.h"

namespace game::shop {
namespace {

using core::RewardType;
using economy::BaseReward;
using screens::HomeView;

/// The slot of each card, by the number of cards. Slots 0 to 2 are the upper row.
constexpr size_t kCardArrangments[RewardsClaimView::kMaxCards][RewardsClaimView::kMaxCards]{
    {0}, {0, 1}, {0, 3, 4}, {0, 1, 3, 4}, {0, 1, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};

}  // namespace

RewardsClaimView::RewardsClaimView(GameObject& object) : BaseView(object) {
    mainChestAnimationController = object.Add<MainChestAnimationController>(*this);
    handObject->Add<ItemAvailableAnimation>(ItemAvailableAnimation::Tapping());
}

void RewardsClaimView::OnRewardsClaim(const economy::RewardList& rewards, core::ChestType chestType) {
    CreateRewardCards(rewards);
    congratsText.SetActive(false);
    mainChestAnimationController->SetChestTypeSprite(chestType);
    economy::ChestManager::Instance->GetChest(chestType).isChestUpdated = false;
    // Has to come last, because CreateRewardCards begins with a reset that hides the view.
    ShowView();
}

void RewardsClaimView::OnRewardsClaim(const economy::RewardList& rewards, economy::ShopChestType chestType) {
    CreateRewardCards(rewards);
    congratsText.SetActive(true);
    mainChestAnimationController->SetChestTypeSprite(chestType);
    ShowView();
}

void RewardsClaimView::CreateRewardCards(const economy::RewardList& rewards) {
    // A purchase can deliver its chest while another is still open.
    ResetView();
    for (const auto& reward : rewards) {
        BaseReward& card = GenerateCard(reward->rewardType);
        // Each card waits hidden until EnableNextCard reaches it.
        card.gameObject.SetActive(false);
        card.Init(*reward);
        // A reward that depends on a video is not granted here.
        if (!reward->isAdReward) card.OnClaim();
        rewardCards.emplace_back(card);
        // Added in the same order as rewardCards, since the final layout uses one index for both
        // lists.
        mainChestAnimationController->cardRevealGlowAnimation.emplace_back(
            card.gameObject.Add<CardRevealGlowAnimation>());
    }
    // An earlier chest may have used other slots. The final layout turns on just the ones it
    // fills.
    for (const Widget& slot : cardFinalAnimParent) slot.SetActive(false);
    cardNumberText.SetNumber(std::ssize(rewardCards));
}

BaseReward& RewardsClaimView::GenerateCard(RewardType rewardType) {
    if (rewardType == RewardType::STRIKER_CARDS) return cardIntroAnimParent->Spawn<economy::StrikerCards>();
    if (rewardType == RewardType::PUCK_CARDS) return cardIntroAnimParent->Spawn<economy::PuckCards>();
    return cardIntroAnimParent->Spawn<economy::CurrencyCard>();
}

// Null before the first tap, when the index is -1, and again once it has passed the last card.
BaseReward* RewardsClaimView::CurrentCard() const {
    return activeCardIndex >= 0 && activeCardIndex < std::ssize(rewardCards) ? rewardCards[activeCardIndex].Get()
                                                                             : nullptr;
}

bool RewardsClaimView::EnableNextCard() {
    if (BaseReward* card = CurrentCard()) {
        card->gameObject.SetActive(false);
        card->OnUpdateInfo();
    }
    ++activeCardIndex;
    // Counts the cards still to come. Three cards give 2, 1 and 0 on their taps, and the clamp
    // keeps 0 on the fourth, where the sum would be -1.
    cardNumberText.SetNumber(std::max<std::int64_t>(0, std::ssize(rewardCards) - activeCardIndex - 1));
    BaseReward* next = CurrentCard();
    if (next) next->gameObject.SetActive(true);
    return next != nullptr;
}

void RewardsClaimView::UpdateCurrentCard() {
    BaseReward* card = CurrentCard();
    if (card && !card->IsAdReward()) card->OnUpdateCard();
}

void RewardsClaimView::TransferParentsAndActivateCards() {
    core::SoundManager::PlayLootboxCollectionSummarySFX();
    // The arrangement table has six rows of six, so no card beyond the sixth is given a slot.
    const size_t count = std::min(rewardCards.size(), kMaxCards);
    for (size_t i = 0; i < count; ++i) {
        BaseReward& card = *rewardCards[i];
        // The row is chosen by the number of cards. Three cards use {0, 3, 4}, which puts one in
        // the upper row and two below. An ad card takes the last slot whatever its position in the
        // list.
        const Widget& slot =
            card.IsAdReward() ? cardFinalAnimParent.back() : cardFinalAnimParent.at(kCardArrangments[count - 1][i]);
        slot.SetActive(true);
        card.gameObject.SetParent(*slot);
        card.gameObject.SetActive(true);
        // The card is active but transparent until its entrance plays. Otherwise the whole layout
        // would appear at once.
        mainChestAnimationController->cardRevealGlowAnimation[i]->Conceal();
    }
}

void RewardsClaimView::ResetView() {
    mainChestAnimationController->HideStages();
    OnRewardsClaimed();
}

void RewardsClaimView::OnRewardsClaimed() {
    // The list is emptied before the cards are destroyed, so CurrentCard cannot return one that is
    // on its way out.
    for (BaseReward* card : std::exchange(rewardCards, {})) {
        card->gameObject.SetActive(false);
        card->gameObject.Destroy();
    }
    mainChestAnimationController->cardRevealGlowAnimation.clear();
    activeCardIndex = -1;
    HideView();
}

void RewardsClaimView::OnAdRewardClaimed(const economy::CardsRewardData& reward) {
    // Ad cards are skipped so that the video's own card is not taken for the earlier one. The
    // search ends at the first card that reports a match.
    for (BaseReward* card : rewardCards) {
        if (!card->IsAdReward() && card->CheckForDuplicateReward(reward)) return;
    }
}

void RewardsClaimView::OnEnable() {
    core::SoundManager::PlayUnlockingLootBoxSFX();
    economy::Chest::RaiseOnChestUpdate();
}

// Keeps the back key from the screen underneath. Every popup that closes above this one clears the flag.
void RewardsClaimView::LateUpdate() {
    core::PopUpAnimation::isPanelOn = true;
}

void RewardsClaimView::HideView() {
    // CreateRewardCards resets the view even when it is not open. Returning here keeps that from
    // touching the panel flag or refreshing the screen underneath.
    if (!gameObject.IsActive()) return;
    BaseView::HideView();
    // LateUpdate has been forcing the flag on, so it is worked out again from the popups that are
    // still open.
    core::PopUpAnimation::isPanelOn = core::PopUpAnimation::IsAnyOpen();
    // Outside the UI scene the game over panel is refreshed, and the home screen's flags are left
    // alone.
    if (!core::UserHandler::IsUIScene()) return core::EventManager::RaiseOnGameOverPanelUpdate();
    HomeView::isEnable = true;
    // The chests' window may have run out meanwhile.
    if (HomeView::isShowAnim) HomeView::isCallOnEnable = true;
    core::EventManager::RaiseOnHomePanelUpdate();
}

void RewardsClaimView::FireEvent_OnRequestAd() {
    services::FlurryManager::LogEvent("chest_card_ad_watch_request");
}

void RewardsClaimView::FireEvent_OnShowAdSuccessfull(RewardType rewardType) {
    services::FlurryManager::LogEvent("chest_card_ad_watch_successful", {{"chest_ad_reward_type", rewardType}});
}

}  // namespace game::shop
