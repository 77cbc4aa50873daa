#pragma once

#include "game/core/views/BaseView.h"
#include "game/economy/chests/ShopChestType.h"
#include "game/economy/rewards/BaseRewardData.h"

namespace game::economy {
class BaseReward;
}

namespace game::shop {

class MainChestAnimationController;

/// The opening of a chest: a card for each tap, then all of them together.
class RewardsClaimView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/RewardsClaimView";
    static constexpr size_t kMaxCards = 6;

    explicit RewardsClaimView(GameObject& object);

    /// Each grants at once every reward that needs no video. The caller then writes the inventory and saves.
    void OnRewardsClaim(const economy::RewardList& rewards, core::ChestType chestType);
    void OnRewardsClaim(const economy::RewardList& rewards, economy::ShopChestType chestType);
    /// Closes the screen from any stage.
    void ResetView();
    /// Also refreshes the screen underneath.
    void HideView() override;

    // The hand that shows where to tap.
    void ShowHandObjectAt() const { handObject.SetActive(true); }
    void HideHandObject() const { handObject.SetActive(false); }

    /// False after the last card.
    bool EnableNextCard();
    void UpdateCurrentCard();
    void TransferParentsAndActivateCards();
    void OnRewardsClaimed();

    /// Lets an earlier card of the same item show what a video has added.
    void OnAdRewardClaimed(const economy::CardsRewardData& reward);
    static void FireEvent_OnRequestAd();
    static void FireEvent_OnShowAdSuccessfull(core::RewardType rewardType);

    Ref<MainChestAnimationController> mainChestAnimationController;

private:
    void OnEnable() override;
    void LateUpdate() override;

    void CreateRewardCards(const economy::RewardList& rewards);
    economy::BaseReward& GenerateCard(core::RewardType rewardType);
    economy::BaseReward* CurrentCard() const;

    Text cardNumberText{Find("cardNumberText")};
    Widget cardIntroAnimParent{Find("cardIntroAnimParent")};
    /// The last is for the video's card.
    std::vector<Widget> cardFinalAnimParent = gameObject.FindAll<Widget>("cardSlot");
    Widget congratsText{Find("congratsText")};
    Widget handObject{Find("handObject")};
    std::vector<Ref<economy::BaseReward>> rewardCards;
    int activeCardIndex = -1;
};

}  // namespace game::shop
