/*
 * Runs the settings popup: sound, sign-in, logout and links to help and legal pages. Init redraws
 * the user id, the account buttons and the sound switch from the stored data. The sign-in handlers
 * start the loading animation and wait for the service's callback, which either reports failure or
 * hands over to UserHandler. Facebook is linked to the present account, whereas Apple sign-in and
 * logout first reset the panels and forget the stored account. All three account changes mark the
 * friends view for rebuilding.
 */
#include "game/screens/settings/SettingsView.h"

#include "base/Product.h"
#include "engine/services/Device.h"
#include "game/core/Links.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/Dropdown.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/friends/FacebookManager.h"
#include "game/friends/FriendsView.h"
#include "game/friends/SocketManager.h"
#include "game/screens/rooms/Scroller.h"
#include "game/services/notifications/NotificationManager.h"

namespace game::screens {
namespace {

using core::DataManager;
using core::Links;
using core::LoadingPercentage;
using core::LocalizationManager;
using core::UIManager;
using core::UserHandler;

bool IsSocialUser() {
    return friends::FacebookManager::IsLoggedIn();
}

void MarkFriendsForRebuilding() {
    UIManager::Instance->panelFriendsView->isInit = false;
}

// Wipes the stored ids, token and inventory of the account being left. AppleUserId is not among
// them, so the Apple sign-in can store its new id before calling this.
void ForgetAccount() {
    DataManager& data = *DataManager::Instance;
    data.playerData._id.clear();
    data.playerData.facebookId.clear();
    data.VavaduZozududID = "";
    data.FacebookAccessToken = "";
    data.InventoryString = "";
}

// Both sign-in handlers start the loading animation before they ask the service, so a failure has
// to run it back before the message shows.
void FailSignIn(std::string_view titleTerm, std::string_view messageTerm) {
    LoadingPercentage::Shared().StartReveseLoadAnimation();
    core::ShowMessage(titleTerm, messageTerm);
}

void OnTutorial() {
    core::GameManager::Instance->StartTutorial();
}

void OnHelp() {
    const std::string body = "id : " + DataManager::Instance->playerData._id;
    Service<Device>().OpenUrl(Links::Load().SupportMailUrl(base::kProductName, body));
}

void OnPrivacyPolicy() {
    Service<Device>().OpenUrl(Links::Load().privacyPolicy);
}

void OnTermsOfService() {
    Service<Device>().OpenUrl(Links::Load().termsOfService);
}

}  // namespace

SettingsView::SettingsView(GameObject& object) : BaseView(object), popUpAnimation(object.Add<core::PopUpAnimation>()) {
    // Keeps the room carousel from taking swipes while the settings are open.
    object.Add<SwipeLock>();
    Find("languagePicker").Add<core::Dropdown>();
    buttonSound.OnClick(this, &SettingsView::OnSound);
    goFacebookButton.OnClick(this, &SettingsView::OnFacebook);
    goAppleButton.OnClick(this, &SettingsView::OnSignInWithApple);
    goLogoutButton.OnClick(this, OnLogout);
    Button(Find("buttonTutorial")).OnClick(this, OnTutorial);
    Button(Find("buttonHelp")).OnClick(this, OnHelp);
    Button(Find("buttonPrivacyPolicy")).OnClick(this, OnPrivacyPolicy);
    Button(Find("buttonTermsOfService")).OnClick(this, OnTermsOfService);
    Button(Find("buttonClose")).OnClick(this, [this] { popUpAnimation->HideView(); });
}

void SettingsView::Init() {
    const DataManager& data = *DataManager::Instance;
    Text(Find("textUserId")).SetText(data.playerData._id);

    // One linked account of either kind is enough: with an Apple id stored and no Facebook login,
    // both sign-in buttons go and logout shows.
    const bool isLinked = IsSocialUser() || !data.AppleUserId.Get().empty();
    goFacebookButton.SetActive(!isLinked);
    goAppleButton.SetActive(!isLinked && core::Utility::IsAppleSignInShow());
    goLogoutButton.SetActive(isLinked);

    const bool isSoundOn = data.Sound;
    buttonSound.Set("isOn", isSoundOn);
    buttonSound.Set("text",
                    isSoundOn ? LocalizationManager::GetTranslation("On") : LocalizationManager::GetTranslation("Off"));
}

void SettingsView::OnSound() {
    core::SoundManager::ToggleSound();
    // Redraws from the stored setting, so the switch shows what was really saved.
    Init();
}

void SettingsView::OnFacebook() {
    LoadingPercentage::Shared().StartLoadAnimation();
    // Marked before the login is known to succeed, so a failed attempt marks the friends view as
    // well.
    MarkFriendsForRebuilding();
    friends::FacebookManager::Instance->Login(Bind(this, &SettingsView::OnLoginComplete));
}

void SettingsView::OnLoginComplete(bool isSuccess) {
    if (!isSuccess) return FailSignIn("Facebook Login", "Failed To connect with Facebook");
    DataManager::Instance->FCMToken = "";
    UserHandler::Instance->LinkFacebookAccount();
}

void SettingsView::OnSignInWithApple() {
    core::SoundManager::PlayButtonSFX();
    LoadingPercentage::Shared().StartLoadAnimation();
    Service<AppleSignIn>().Login(Bind(this, &SettingsView::OnLoginComplete_AppleSignIn));
}

void SettingsView::OnLoginComplete_AppleSignIn(const AppleSignIn::Result& result) {
    if (!result.IsSuccess()) return FailSignIn("Apple Login", "Failed To connect with Apple");
    // The id and name are stored before the login below begins. The panels are reset and the old
    // account forgotten in between, so that login does not start with the previous player's ids.
    DataManager::Instance->AppleUserId = result.userId;
    DataManager::Instance->playerAppleName = result.displayName;
    UIManager::Instance->ResetAllPanels();
    MarkFriendsForRebuilding();
    ForgetAccount();
    UserHandler::Instance->LoginInVavaduZozudud(core::LoginType::GUEST);
}

void SettingsView::OnLogout() {
    DataManager& data = *DataManager::Instance;
    LoadingPercentage::Shared().StartLoadAnimation();
    MarkFriendsForRebuilding();
    UserHandler::Instance->ForgetFriends();
    if (IsSocialUser()) {
        // Needs the Facebook id, which ForgetAccount clears further down, so this must stay ahead
        // of it. The login state is likewise asked before OnLogout ends the session.
        services::NotificationManager::Instance->RemoveFacebookId(data.playerData.facebookId);
        friends::FacebookManager::Instance->OnLogout();
    }
    data.FCMToken = "";
    UIManager::Instance->ResetAllPanels();
    data.DailyDeal = "";
    // The menu may have no deals object, in which case only the stored deal above is cleared.
    // Otherwise its flags are reset too, so it does not pass for initialized with the old player's
    // deal.
    if (economy::DailyDeals* deals = economy::DailyDeals::OfMenu()) {
        deals->ResetAllData();
        deals->isInit = false;
        deals->isDealGenerated = false;
    }
    ForgetAccount();
    data.playerData.imageURL.clear();
    // Starts over only after the account data has been wiped, so it finds none of the old ids or
    // tokens cleared above.
    UserHandler::Instance->Initialize();
    friends::SocketManager::Instance->Disconnect();
}

}  // namespace game::screens
