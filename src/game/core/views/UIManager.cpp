/*
 * Builds the views of the menu scene and links those that depend on each other. The constructor
 * creates them, `Awake` publishes the instance and starts the user's initialization, and `Start`
 * switches the sound to the menu and asks for the server time. Later calls pick the matchmaking
 * screen from the current game type or clear the screen for another flow. Some popups that take
 * part are held by `CommonUIManager`, so that object must exist before `ResetAllPanels` runs.
 */
#include "game/core/views/UIManager.h"

#include "game/challenge/tutorial/ChestOnboarding.h"
#include "game/challenge/tutorial/OnboardingView.h"
#include "game/core/SoundManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/friends/FacebookRewardView.h"
#include "game/friends/FriendlyMatchView.h"
#include "game/friends/FriendsView.h"
#include "game/friends/RoomSelectionChallenge.h"
#include "game/online/views/RejoinView.h"
#include "game/screens/dialogs/QuitView.h"
#include "game/screens/dialogs/RateUsView.h"
#include "game/screens/login/LoginView.h"
#include "game/screens/matchmaking/FindingOpponentAnimationFx.h"
#include "game/screens/matchmaking/FindingOpponentAnimationFx2v2.h"
#include "game/screens/menu/HomeView.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/menu/TopbarView.h"
#include "game/screens/offline/OfflineModesView.h"
#include "game/screens/offline/OfflineView.h"
#include "game/screens/rooms/PopUpInformation.h"
#include "game/screens/rooms/RoomSelection.h"
#include "game/screens/settings/SettingsView.h"
#include "game/services/backend/APIManager.h"
#include "game/shop/chests/ChestInfoPopUp.h"
#include "game/shop/equipment/EquipmentView.h"
#include "game/shop/free/DailyRewardView.h"
#include "game/shop/offers/ContextualOfferPopUp.h"
#include "game/shop/offers/DailyDealPopupView.h"
#include "game/shop/offers/LimitedTimeOfferPopUp.h"
#include "game/shop/packs/EquipmentRewardView.h"
#include "game/shop/packs/StarterPackPopupView.h"
#include "game/shop/premium/PremiumChestInfoPopUp.h"
#include "game/shop/reveal/RewardsClaimView.h"
#include "game/shop/tab/ShopView.h"
#include "game/shop/unlocks/NewCardAddAnimation.h"
#include "game/shop/unlocks/NewItemUnlockAnimation.h"

namespace game::core {

// The order matters where one view is built inside another or receives its items. The main view
// comes first because the home, equipment, shop and friends pages are spawned in its page items.
// The top bar and the home view must exist before the daily reward view, which takes items from
// both.
UIManager::UIManager(GameObject& object) : Component(object) {
    panelMainView = object.Spawn<screens::MainView>();
    panelHomeView = panelMainView->gameObject.Find("pageHome").Spawn<screens::HomeView>();
    panelTopbarView = object.Spawn<screens::TopbarView>();
    panelSettingsView = object.Spawn<screens::SettingsView>();
    // The information popup is spawned as an argument, so it exists before the room selection that
    // receives it. It sits under this object, not inside the room selection.
    panelRoomSelectionView = object.Spawn<screens::RoomSelection>(object.Spawn<screens::PopUpInformation>());
    panelFindingOpponentView = object.Spawn<screens::FindingOpponentAnimationFx>();
    panelFindingOpponentView2v2 = object.Spawn<screens::FindingOpponentAnimationFx2v2>();

    equipmentView = panelMainView->gameObject.Find("pageEquipment").Spawn<shop::EquipmentView>(object);
    // Both unlock animations are given this tab of the main view, so it is looked up once for the
    // two of them.
    GameObject& equipmentTab = panelMainView->gameObject.Find("tabEquipment");
    panelNewItemUnlockedAnimation = object.Spawn<shop::NewItemUnlockAnimation>(equipmentTab);
    panelNewCardAddAnimation = object.Spawn<shop::NewCardAddAnimation>(equipmentTab);
    // The shop page is stored on the main view, not in a field here; reach it through
    // `panelMainView->panelShopView`.
    panelMainView->panelShopView = panelMainView->gameObject.Find("pageShop").Spawn<shop::ShopView>();
    panelEquipmentRewardView = object.Spawn<shop::EquipmentRewardView>();
    panelStarterPackPopup = object.Spawn<shop::StarterPackPopupView>();
    premiumChestInfoPopUp = object.Spawn<shop::PremiumChestInfoPopUp>();
    limitedTimeOfferPopUp = object.Spawn<shop::LimitedTimeOfferPopUp>();
    dailyDealPopupView = object.Spawn<shop::DailyDealPopupView>();
    GameObject& topbar = panelTopbarView->gameObject;
    // Takes the two add buttons of the top bar and the chest row of the home view. Renaming one of
    // these items in its layout breaks the lookup here.
    panelDailyRewardView = object.Spawn<shop::DailyRewardView>(
        topbar.Find("buttonAddCoins"), topbar.Find("buttonAddGems"), panelHomeView->gameObject.Find("chestRow"));

    panelLoginView = object.Spawn<screens::LoginView>();
    panelOfflineView = object.Spawn<screens::OfflineView>();
    panelOfflineModesView = object.Spawn<screens::OfflineModesView>();
    // The same quit dialog serves the match screen with another argument; here it is set to leave
    // the game, not a match.
    panelQuitView = object.Spawn<screens::QuitView>(screens::QuitView::Leaves::Game);
    panelRateUsView = object.Spawn<screens::RateUsView>();
    rejoinView = object.Spawn<online::RejoinView>();

    panelOnboardingView = object.Spawn<challenge::OnboardingView>();
    // The chest onboarding has no field here; `ResetAllPanels` reaches it through its own static
    // `Instance`.
    object.CreateChild("chestOnboarding").Add<challenge::ChestOnboarding>();
    panelFriendsView = panelMainView->gameObject.Find("pageFriends").Spawn<friends::FriendsView>();
    panelRoomSelectionChallengeView = object.Spawn<friends::RoomSelectionChallenge>();
    panelFriendlyMatchView = object.Spawn<friends::FriendlyMatchView>();
    panelFriendlyMatch2v2View = object.Spawn<friends::FriendlyMatchmaking2v2>();
    panelFacebookRewardView = object.Spawn<friends::FacebookRewardView>();
}

void UIManager::Awake() {
    Instance = this;
    // Opening the menu clears the offline choice of an earlier match, so an offline flow has to
    // set it again afterwards.
    GameManager::Instance->isOfflineGame = false;
    UserHandler::Instance->Initialize();
}

void UIManager::Start() {
    // Must come before the menu music, which it would otherwise silence as well.
    SoundManager::StopAllSounds();
    SoundManager::PlayUIMusic();
    // The persistent handler runs the request, so that leaving the menu early cannot leave the clock unstarted.
    UserHandler* user = UserHandler::Instance;
    // The reply goes to `GetServerTime` on the same handler that runs the request, so neither
    // depends on this object still being there.
    user->StartCoroutine(
        services::APIManager::Instance->CallGetCurrentTimeAPI(Bind(user, &UserHandler::GetServerTime)));
}

// Only `OneVsOne` is tested, so every other game type gets the two-against-two screen. A new type
// that needs its own screen has to be added here; showing the screen and starting the AI game both
// follow this choice.
screens::OpponentSearchView& UIManager::OpponentFindingPanel() const {
    if (GameManager::Instance->gameType == GameType::OneVsOne) return *panelFindingOpponentView;
    return *panelFindingOpponentView2v2;
}

void UIManager::ShowOpponentFindingPanel() const {
    OpponentFindingPanel().ShowView();
}

void UIManager::StartFakeAIGame() const {
    // The game type must not change between showing the screen and this call, or the start would
    // go to the other screen.
    OpponentFindingPanel().StartFakeAIGame();
}

// Works through the panels one by one, so a new menu view that should vanish here needs its own
// line. Does nothing when this component is inactive or disabled.
void UIManager::ResetAllPanels() {
    if (!IsActiveAndEnabled()) return;
    // The home, shop and friends pages sit inside the main view, which is why they have no lines
    // of their own.
    panelMainView->HideView();
    panelTopbarView->HideView();

    // Both matchmaking screens are hidden whatever the game type, since it may have changed since
    // one of them was shown.
    panelFindingOpponentView->HideView();
    panelFindingOpponentView2v2->HideView();
    panelRoomSelectionView->HideView();
    // Hidden separately, because the popup is not a child of the room selection.
    panelRoomSelectionView->popUpInformation->HideView();

    panelLoginView->HideView();

    // The claim view is shared with other scenes through `CommonUIManager`, and it is reset here,
    // not just hidden.
    CommonUIManager::Instance->rewardsClaimView->ResetView();

    panelOfflineModesView->HideView();
    panelOfflineView->HideView();

    panelSettingsView->HideView();

    // The equipment page goes with the main view; this closes the striker panel that the page
    // manages.
    equipmentView->HideStrikerInfoPanel();
    CommonUIManager::Instance->chestInfoPopUp->HideView();

    challenge::ChestOnboarding::Instance->OnResetOnboarding();
    panelOnboardingView->HideView();

    panelRoomSelectionChallengeView->HideView();
    panelFriendlyMatchView->HideView();
    panelFriendlyMatch2v2View->HideView();
    // Switched off directly, without going through a `HideView` call, as is the daily reward view
    // below.
    panelFacebookRewardView->gameObject.SetActive(false);

    panelRateUsView->HideView();
    panelQuitView->HideView();

    panelStarterPackPopup->HideView();
    panelDailyRewardView->gameObject.SetActive(false);
    premiumChestInfoPopUp->HideView();
    panelEquipmentRewardView->HideView();
    limitedTimeOfferPopUp->HideView();
    // Another shared popup, reached through `CommonUIManager` like the chest information above.
    CommonUIManager::Instance->contextualOfferPopUp->HideView();
}

}  // namespace game::core
