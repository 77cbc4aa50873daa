/*
 * Builds the popups, notices and progress views that the game's screens share, and keeps them in
 * fields for others to show. All of them are made in the constructor, so they exist before Start
 * runs. Start then shows the notice about a plain connection for a short time if that flag is set,
 * and SetNetwork updates the network text on request.
 */
#include "game/core/views/CommonUIManager.h"

#include "game/core/Utility.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/OnlineProcessView.h"
#include "game/core/views/ProcessView.h"
#include "game/core/views/ToastMessageView.h"
#include "game/friends/ChallengeView.h"
#include "game/friends/FriendOnlineView.h"
#include "game/friends/InviteView.h"
#include "game/friends/SocialSignInView.h"
#include "game/screens/dialogs/NoInternetConnectionView.h"
#include "game/screens/profile/PlayerProfileView.h"
#include "game/services/house/HouseAdCard.h"
#include "game/services/house/TestStoreSheet.h"
#include "game/shop/chests/ChestInfoPopUp.h"
#include "game/shop/free/WatchAdRewardView.h"
#include "game/shop/offers/ContextualOfferPopUp.h"
#include "game/shop/reveal/RewardsClaimView.h"
#include "game/shop/rewards/CommonCoinsAndGemRewardAnimation.h"

namespace game::core {

// The order of the Spawn calls is also the order of layers, with later views above earlier ones.
// Place a new view by what it must cover, and do not sort this list.
CommonUIManager::CommonUIManager(GameObject& object) : Component(object) {
    processView = object.Spawn<ProcessView>();
    processViewForSafeArea = object.Spawn<ProcessView>();
    // This flag is the one thing set differently on the second process view, so callers must
    // choose the field that has the layer they need.
    Widget(processViewForSafeArea->gameObject).Set("behindLoading", true);
    panelToastMessageView = object.Spawn<ToastMessageView>();
    panelLoadingPercentageView = object.Spawn<LoadingPercentage>();
    panelNoInternetConnectionView = object.Spawn<screens::NoInternetConnectionView>();
    chestInfoPopUp = object.Spawn<shop::ChestInfoPopUp>();
    rewardsClaimView = object.Spawn<shop::RewardsClaimView>();
    panelOnlineProcessView = object.Spawn<OnlineProcessView>();
    panelPlayerProfileView = object.Spawn<screens::PlayerProfileView>();
    panelCommonCoinsAndGemRewardAnimation = object.Spawn<shop::CommonCoinsAndGemRewardAnimation>();
    panelChallengeView = object.Spawn<friends::ChallengeView>();
    panelFriendOnlineView = object.Spawn<friends::FriendOnlineView>();
    panelSocialSignInView = object.Spawn<friends::SocialSignInView>();
    panelInviteView = object.Spawn<friends::InviteView>();
    // After the chest popup and the reveal, so that it shows above them; the store's sheet and the house's videos come
    // above it in turn.
    contextualOfferPopUp = object.Spawn<shop::ContextualOfferPopUp>();
    panelWatchAdRewardView = object.Spawn<shop::WatchAdRewardView>();
    testStoreSheet = object.Spawn<services::TestStoreSheet>();
    houseAdCard = object.Spawn<services::HouseAdCard>();

    const GameObject& status = object.Load("core/StatusNotices");
    // Decided once, as the object is built; a later change of developer mode does not reach this
    // label.
    status.Find("developerStatus").SetActive(Utility::IsDeveloperMode());
    goPanelLowInternetConnection = status.Find("goPanelLowInternetConnection");
    goPanelPlainConnection = object.Load("core/PlainConnectionNotice").Find("goPanelPlainConnection");
    textVavaduZozududAPICall = status.Find("textVavaduZozududAPICall");
    textNetworkConnection = status.Find("textNetworkConnection");
}

void CommonUIManager::Start() {
    // Long enough to be read over the loading and the login, which it never holds up.
    constexpr float kPlainConnectionSeconds = 8;
    // The flag is read only here, so it must be set before Start; setting it later shows no
    // notice.
    if (!isConnectionPlain) return;
    goPanelPlainConnection.SetActive(true);
    // The notice hides itself after 8 seconds, and Start returns at once without waiting for it.
    Invoke(kPlainConnectionSeconds, [this] { goPanelPlainConnection.SetActive(false); });
}

// Can be const because it changes the text object and not this component's own fields. It sets the
// words and the colour together but does not show or hide the text.
void CommonUIManager::SetNetwork(std::string_view message, Color color) const {
    textNetworkConnection.SetText(message);
    textNetworkConnection.SetColor(color);
}

}  // namespace game::core
