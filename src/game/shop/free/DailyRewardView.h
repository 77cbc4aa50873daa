#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/economy/free/FreeRewardData.h"

namespace game::shop {

class CoinCollectAnimation;

/// The widgets of one slot of the free rewards.
struct RewardStatus {
    explicit RewardStatus(GameObject& slot);

    /// Everything but the amount and the picture hidden.
    void Reset() const;

    Widget slot;
    ClipPlayer scaleUpAnim;
    Widget activeObject;
    Text textAmount;
    Image imageReward;
    Widget collectInGroup;
    Text collectInText;
    Button collectButton;
    Button collectWithAdButton;
    Widget collectedParent;
};

/// The free coins, which grow with each collection, and the ladder of videos that pay in order.
class DailyRewardView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/DailyRewardView";

    /// What a collection gives flies to these.
    DailyRewardView(GameObject& object, GameObject& coins, GameObject& gems, GameObject& keys);

    void ShowView() override { popUpAnimation->ShowView(); }
    void HideView() override { popUpAnimation->HideView(); }

    void UpdateView();
    /// Shows the amount just given, and after a while swells it into the next one.
    void StartScaleUpAnimation(int lastCoins);
    /// Bound to the end of "TextScaleUp".
    void SetCurrentFreeRewardAmount() const;

    // The flights of what a collection gave.
    void PlayFreeCoinsFlight() const;
    void PlayLadderFlight(int index, economy::FreeRewardType type) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetRewardData() const;
    void SetFreeCoinsStatus() const;
    void SetAdsRewardStatus() const;
    void OnFreeCoinsButtonClick();
    void OnWatchRewardButtonClick(int index);
    CoinCollectAnimation& AddFlight(const Sprite& sprite, GameObject& target) const;

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    RewardStatus freeCoinsRewardStatus{Find("freeCoinsSlot")};
    std::vector<RewardStatus> adsRewardStatus;
    Text adsRewardResetTimeText{Find("textLadderReset")};
    Ref<CoinCollectAnimation> coinCollectAnimation;
    Ref<CoinCollectAnimation> gemCollectAnimation;
    Ref<CoinCollectAnimation> keyCollectAnimation;
    RoutineHandle scaleUp;
};

}  // namespace game::shop
