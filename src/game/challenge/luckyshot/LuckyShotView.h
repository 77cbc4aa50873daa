#pragma once

#include "game/challenge/luckyshot/LuckyShotRecords.h"
#include "game/core/views/BaseView.h"

namespace game::core {
class PopUpAnimation;
}

namespace game::shop {
class CoinCollectAnimation;
}

namespace game::challenge {

class LuckyShotChallengeMode;

/// The rewards of the three rings, and which have paid: with ticks inside the popups, with circles on the board.
class SkillShotRewardInfoUI final : public core::BaseView {
public:
    static constexpr auto kLayout = "luckyshot/SkillShotRewardInfoUI";

    SkillShotRewardInfoUI(GameObject& object, bool isPopUp);

    void ShowView(LuckyShotChallengeType type);
    void ShowView() override;
    void HideView() override;
    void HideWithoutAnim() { gameObject.SetActive(false); }
    void ResetUI(LuckyShotChallengeType type, bool reset);
    /// Follows the rings without a reset, so that a ring which has just paid plays its circle out.
    void ResetUI(std::string_view zoneInfo) { SetRewardStatus(zoneInfo, false); }
    void SetShotType();
    void SetRewardInfo();
    void SetRewardStatus(std::string_view zoneInfo, bool reset);

    const bool isPopUp;
    Image shotTypeImage{Find("shotTypeImage")};
    std::vector<Image> rewardImages;
    std::vector<Widget> correctImages;
    std::vector<Widget> circleList;
    std::vector<Text> rewardAmount;
    ClipPlayer myAnimator{gameObject};
    LuckyShotChallengeType challengeType = LuckyShotChallengeType::NONE;
};

/// Offers the free shot, or shows its result.
class SkillShotPopUp final : public Component {
public:
    static constexpr auto kLayout = "luckyshot/SkillShotPopUp";

    explicit SkillShotPopUp(GameObject& object);

    void ShowPopup(std::string_view buttonText, bool isCloseShown);
    void OnFree();
    void OnClose();
    void PlayPopOutAnimation() const { myAnimation.Play("Skillshot Popup Out Animation"); }
    void HidePopUp();
    void HideWithoutAnim() { gameObject.SetActive(false); }

    Ref<core::PopUpAnimation> popUpAnimation;
    Ref<SkillShotRewardInfoUI> rewardInfo;
    Text buttonName{Find("buttonName")};
    Button button{Find("button")};
    Button closeButton{Find("buttonClose")};
    ClipPlayer myAnimation{Find("objectContent")};
};

/// Offers the pack, or the paid shots that are left.
class PlatinumShotPopUp final : public Component {
public:
    static constexpr auto kLayout = "luckyshot/PlatinumShotPopUp";

    explicit PlatinumShotPopUp(GameObject& object);

    void ShowPopup(std::string_view amount, std::string_view buttonText, bool isCloseShown, bool withPopIn);
    void HidePopUp();
    void OnPurchasePlatinumShots();
    void OnPlatinumShotsPlay();
    void OnClose();
    void PlayPopInAnimation() const { myAnimation.Play("Platinum Shot Popup In Animation"); }
    static std::string GetLuckyShotReminderMsg(std::string_view term, std::string_view amount);

    Ref<core::PopUpAnimation> popUpAnimation;
    Ref<SkillShotRewardInfoUI> rewardInfo;
    Text buttonName{Find("buttonName")};
    Text buttonAmount{Find("buttonAmount")};
    Button button{Find("button")};
    Button closeButton{Find("buttonClose")};
    ClipPlayer myAnimation{Find("objectContent")};
};

/// Asks whether the player really means to pass up the shot.
class LuckyShotRemainderPopUp final : public core::BaseView {
public:
    static constexpr auto kLayout = "luckyshot/LuckyShotRemainderPopUp";

    explicit LuckyShotRemainderPopUp(GameObject& object);

    using BaseView::ShowView;
    /// The title is translated already, the button text is a term, and the amount is shown as it stands.
    void ShowView(std::string_view title, std::string_view buttonText, std::string_view amount, Action action);
    void HideView() override;
    void HideWithoutAnim() { gameObject.SetActive(false); }
    void OnTapButton();

    Text mainTitleText{Find("mainTitleText")};
    Text buttonText{Find("buttonText")};
    Text buttonTextAmount{Find("buttonTextAmount")};
    Button button{Find("button")};
    ClipPlayer myAnimation{Find("objectContent")};
    Action actionToCall;
};

/// Shows what the ring paid until the player collects it.
class RewardCollectView final : public core::BaseView {
public:
    static constexpr auto kLayout = "luckyshot/RewardCollectView";

    explicit RewardCollectView(GameObject& object);

    using BaseView::ShowView;
    void ShowView(Action action);
    void ShowView() override;
    void HideView() override;
    void SetRewardsInfo();
    void OnCollectButtonClick();

    Ref<core::PopUpAnimation> popUpAnimation;
    Ref<shop::CoinCollectAnimation> coinCollectAnimation;
    Button myCollectButton{Find("collectButton")};
    Widget highLightObj{Find("highLightObj")};
    Image prizeImage{Find("prizeImage")};
    Text prizeText{Find("prizeText")};
    Action actionToCall;
};

/// The layer of Lucky Shot's popups.
class LuckyShotView final : public core::BaseView {
public:
    static constexpr auto kLayout = "luckyshot/LuckyShotView";

    explicit LuckyShotView(GameObject& object);

    void ShowSkillShotPopUp();
    void ShowResultPopUp();
    void ShowPlatinumShotPopUp(bool withPopIn);
    void ShowRemainingPlatinumShotPopUp();
    void OnPlayFree();
    void OnPlayPlatinumShots();
    void OnQuit();
    static std::string GetLuckyShotReminderMsg(std::string_view term, std::string_view amount);

    Ref<SkillShotPopUp> skillShotPopUp;
    Ref<LuckyShotRemainderPopUp> luckyShotRemainderPopUp;
    Ref<PlatinumShotPopUp> platinumShotPopUp;
    Ref<SkillShotRewardInfoUI> skillShotRewardInfo;
    Ref<RewardCollectView> rewardCollectView;
    /// The free shot's, then the paid shot's.
    std::vector<Sprite> shotTypeImages{"icons/lucky", "shop/platinum-shots"};
    /// By reward type.
    std::vector<Sprite> rewardsImages{"icons/coin", "icons/gem", "icons/equipment", "pieces/puck-0"};

private:
    void HideReminder();
};

LuckyShotChallengeMode& Mode();

}  // namespace game::challenge
