/*
 * Declares the single access point to the menu's views. Other code goes through `Instance` to a
 * field and calls the view itself, while the methods here cover the work that spans several views
 * or depends on the game type. The constructor in the source file fills the view fields, and
 * `Awake` sets `Instance` after that.
 */
#pragma once

#include "game/Game.h"

namespace game::challenge {
// Forward declarations are enough for the references below. Code that calls a view through one of
// them must include that view's own header.
class OnboardingView;
}

namespace game::screens {
class FindingOpponentAnimationFx;
class FindingOpponentAnimationFx2v2;
class HomeView;
class LoginView;
class MainView;
class OfflineModesView;
class OfflineView;
class QuitView;
// Both finding-opponent screens convert to this type, which lets `OpponentFindingPanel` return
// either one.
class OpponentSearchView;
class RateUsView;
class RoomSelection;
class SettingsView;
class TopbarView;
}  // namespace game::screens

namespace game::shop {
class DailyDealPopupView;
class DailyRewardView;
class EquipmentRewardView;
class EquipmentView;
class LimitedTimeOfferPopUp;
class NewCardAddAnimation;
class NewItemUnlockAnimation;
class PremiumChestInfoPopUp;
class StarterPackPopupView;
}  // namespace game::shop

namespace game::online {
class RejoinView;
}  // namespace game::online

namespace game::friends {
class FacebookRewardView;
class FriendlyMatchView;
class FriendlyMatchmaking2v2;
class FriendsView;
class RoomSelectionChallenge;
}  // namespace game::friends

namespace game::core {

/// Holds the menu scene's views, and starts the login whenever that scene opens.
class UIManager : public Component {
public:
    // Set in `Awake`, so views must not rely on it while they are still being constructed.
    static inline Ref<UIManager> Instance;

    explicit UIManager(GameObject& object);

    /// Hides every panel, for a flow that needs a clean screen.
    void ResetAllPanels();

    /// The matchmaking screen of the current game type.
    screens::OpponentSearchView& OpponentFindingPanel() const;
    // Shows the screen that `OpponentFindingPanel` picks at the time of the call.
    void ShowOpponentFindingPanel() const;
    // Passes the start of a game against the AI to that same screen.
    void StartFakeAIGame() const;

    Ref<screens::LoginView> panelLoginView;
    // Set up to leave the game; the match screen has its own for leaving a match.
    Ref<screens::QuitView> panelQuitView;
    Ref<screens::RateUsView> panelRateUsView;
    /// Nothing opens it: the menu takes the player back into an unfinished match without asking.
    Ref<online::RejoinView> rejoinView;

    Ref<screens::OfflineView> panelOfflineView;
    Ref<screens::OfflineModesView> panelOfflineModesView;

    // Also holds the shop page, which has no field in this class.
    Ref<screens::MainView> panelMainView;
    Ref<screens::HomeView> panelHomeView;
    Ref<screens::TopbarView> panelTopbarView;
    Ref<screens::SettingsView> panelSettingsView;

    // Carries its information popup, which has to be hidden separately.
    Ref<screens::RoomSelection> panelRoomSelectionView;
    Ref<screens::FindingOpponentAnimationFx> panelFindingOpponentView;
    // Used for every game type other than `OneVsOne`.
    Ref<screens::FindingOpponentAnimationFx2v2> panelFindingOpponentView2v2;

    Ref<friends::FriendsView> panelFriendsView;
    Ref<friends::RoomSelectionChallenge> panelRoomSelectionChallengeView;
    Ref<friends::FacebookRewardView> panelFacebookRewardView;

    Ref<friends::FriendlyMatchView> panelFriendlyMatchView;
    Ref<friends::FriendlyMatchmaking2v2> panelFriendlyMatch2v2View;

    Ref<challenge::OnboardingView> panelOnboardingView;

    // Lives in a page of the main view but is also given this manager's object.
    Ref<shop::EquipmentView> equipmentView;
    Ref<shop::NewItemUnlockAnimation> panelNewItemUnlockedAnimation;
    Ref<shop::NewCardAddAnimation> panelNewCardAddAnimation;

    Ref<shop::EquipmentRewardView> panelEquipmentRewardView;

    Ref<shop::StarterPackPopupView> panelStarterPackPopup;
    Ref<shop::PremiumChestInfoPopUp> premiumChestInfoPopUp;
    Ref<shop::LimitedTimeOfferPopUp> limitedTimeOfferPopUp;
    Ref<shop::DailyDealPopupView> dailyDealPopupView;
    // Keeps company with the top bar and the home view, whose items it receives when it is built.
    Ref<shop::DailyRewardView> panelDailyRewardView;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace game::core
