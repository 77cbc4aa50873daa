#pragma once

#include "game/Game.h"
#include "game/economy/rewards/BaseRewardData.h"

namespace game::shop {
class RewardsClaimView;
}

namespace game::economy {

/// A card of a chest's reveal. It grants its reward as well as showing it.
class BaseReward : public Component {
public:
    virtual void Init(const BaseRewardData& data);
    /// Grants the reward. Saving is up to the caller.
    virtual void OnClaim() = 0;
    /// Shows what the grant changed.
    virtual void OnUpdateCard() = 0;
    /// Skips to the end of that show.
    virtual void OnUpdateInfo() {}
    void OnWatchAdReward();
    bool IsAdReward() const { return isAdReward; }
    /// Refreshes the card if it shows the same item.
    virtual bool CheckForDuplicateReward(const CardsRewardData& /*other*/) { return false; }

protected:
    BaseReward(GameObject& object, std::string_view adPlace);

    static shop::RewardsClaimView& Screen();
    static void SetTapButtonState(bool isOn);

    core::RewardType rewardType = core::RewardType::COINS;
    int quantityOfReward = 0;
    Widget face{Find("cardFace")};
    Text itemName{Find("itemName")};
    Image itemImage{Find("itemImage")};
    Text amountText{Find("amountText")};

private:
    void OnVideoEnded(bool wasWatched);
    virtual void OnAdRewardClaimed() {}
    void SetVeiled(bool isVeiled);

    Widget watchAdRewardParent{Find("watchAdRewardParent")};
    std::string adPlace;
    bool isAdReward = false;
};

}  // namespace game::economy
