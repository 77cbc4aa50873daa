#pragma once

#include "game/Game.h"

namespace game::screens {
class NoInternetConnectionView;
class PlayerProfileView;
}  // namespace game::screens

namespace game::shop {
class ChestInfoPopUp;
class ContextualOfferPopUp;
class RewardsClaimView;
class WatchAdRewardView;
}  // namespace game::shop

namespace game::shop {
class CommonCoinsAndGemRewardAnimation;
}

namespace game::friends {
class ChallengeView;
class FriendOnlineView;
class InviteView;
class SocialSignInView;
}  // namespace game::friends
namespace game::services {
class HouseAdCard;
class TestStoreSheet;
}  // namespace game::services

namespace game::core {

class LoadingPercentage;
class OnlineProcessView;
class ProcessView;
class ToastMessageView;

/// The views that any scene may need.
class CommonUIManager : public Component {
public:
    static inline Ref<CommonUIManager> Instance;
    /// Whether the connection to the server can be read on the way, which a notice says for a while as the game opens.
    static inline bool isConnectionPlain = false;

    explicit CommonUIManager(GameObject& object);

    /// The menu's last selected tab.
    void SetMainViewDefaultPanelIndex(int index) { mainViewDefaultPanelIndex = index; }
    int GetMainViewDefaultPanelIndex() const { return mainViewDefaultPanelIndex; }

    // The two status texts, which show only to developers.
    void UpdateVavaduZozududData(int calls) const { textVavaduZozududAPICall.SetNumber(calls); }
    void SetNetwork(std::string_view message, Color color) const;

    Ref<LoadingPercentage> panelLoadingPercentageView;
    Ref<ProcessView> processView;
    Ref<ProcessView> processViewForSafeArea;
    Ref<ToastMessageView> panelToastMessageView;
    /// The weak-connection notice.
    Widget goPanelLowInternetConnection;
    /// The notice that the connection is not encrypted.
    Widget goPanelPlainConnection;

    Ref<screens::NoInternetConnectionView> panelNoInternetConnectionView;
    Ref<OnlineProcessView> panelOnlineProcessView;

    Ref<screens::PlayerProfileView> panelPlayerProfileView;

    Ref<shop::CommonCoinsAndGemRewardAnimation> panelCommonCoinsAndGemRewardAnimation;

    Ref<shop::RewardsClaimView> rewardsClaimView;
    Ref<shop::ChestInfoPopUp> chestInfoPopUp;

    Ref<shop::WatchAdRewardView> panelWatchAdRewardView;

    Ref<shop::ContextualOfferPopUp> contextualOfferPopUp;

    Ref<friends::ChallengeView> panelChallengeView;
    Ref<friends::FriendOnlineView> panelFriendOnlineView;
    Ref<friends::SocialSignInView> panelSocialSignInView;
    Ref<friends::InviteView> panelInviteView;

    // The stand-ins' own screens, for a build without a real store or advertisement network.
    Ref<services::TestStoreSheet> testStoreSheet;
    Ref<services::HouseAdCard> houseAdCard;

private:
    void Awake() override { Instance = this; }
    void Start() override;

    Text textVavaduZozududAPICall;
    Text textNetworkConnection;
    int mainViewDefaultPanelIndex = 2;
};

}  // namespace game::core
