/*
 * Offers guest, Facebook and Apple sign-in, all of which end in LogIn. Each handler starts the
 * loading animation first; the two outside services then answer through a callback, which either
 * moves the progress on and logs in, or runs the animation back and shows a message. The Apple
 * user kept in DataManager is shared by all three ways, so each sets or clears it before LogIn.
 */
#include "game/screens/login/LoginView.h"

#include "engine/services/Device.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/PopupManager.h"
#include "game/friends/FacebookManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::screens {
namespace {

using core::LoadingPercentage;
using core::LoginType;

constexpr int kSignedInProgress = 20;

void BeginSignIn() {
    core::SoundManager::PlayButtonSFX();
    LoadingPercentage::Shared().StartLoadAnimation();
}

void SetAppleUser(const std::string& userId, const std::string& name) {
    core::DataManager::Instance->AppleUserId = userId;
    core::DataManager::Instance->playerAppleName = name;
}

// Undoes the animation that BeginSignIn started. LogIn is not reached on this path, so the view
// stays open for another try.
void FailSignIn(std::string_view titleTerm, std::string_view messageTerm) {
    LoadingPercentage::Shared().StartReveseLoadAnimation();
    core::ShowMessage(titleTerm, messageTerm);
}

}  // namespace

LoginView::LoginView(GameObject& object) : BaseView(object) {
    Button(Find("buttonGuest")).OnClick(this, &LoginView::OnLoginAsGuest);
    Button(Find("buttonSocial")).OnClick(this, &LoginView::OnFacebook);
    objAppleSignIn.OnClick(this, &LoginView::OnAppleSignIn);
    Button(Find("buttonQuitLogin")).OnClick(this, [] { Service<Device>().Quit(); });
}

void LoginView::OnEnable() {
    // Decided anew each time the view is enabled.
    objAppleSignIn.SetActive(core::Utility::IsAppleSignInShow());
}

void LoginView::OnLoginAsGuest() {
    BeginSignIn();
    // Apple users also log in as GUEST, so an id left from an earlier Apple attempt would be the
    // only thing to mark this guest as one.
    SetAppleUser("", "");
    services::FlurryManager::LogEvent("On_Login", {{"login_type", "GUEST"}});
    LogIn(LoginType::GUEST);
}

void LoginView::OnFacebook() {
    BeginSignIn();
    SetAppleUser("", "");
    services::FlurryManager::LogEvent("On_Login", {{"login_type", "FACEBOOK"}});
    friends::FacebookManager::Instance->Login(Bind(this, &LoginView::OnLoginComplete));
}

void LoginView::OnLoginComplete(bool isSuccess) {
    if (!isSuccess) return FailSignIn("Facebook Login", "Failed To connect with Facebook");
    core::UserHandler::Instance->isLinkWithFacebook = false;
    LoadingPercentage::Shared().SetProgress(kSignedInProgress);
    LogIn(LoginType::FB);
}

void LoginView::OnAppleSignIn() {
    BeginSignIn();
    Service<AppleSignIn>().Login(Bind(this, &LoginView::OnLogin));
}

void LoginView::OnLogin(const AppleSignIn::Result& result) {
    if (!result.IsSuccess()) return FailSignIn("Apple Login", "Failed To connect with Apple");
    // Stored before LogIn, because the login type passed there does not say that the player came
    // from Apple.
    SetAppleUser(result.userId, result.displayName);
    LoadingPercentage::Shared().SetProgress(kSignedInProgress);
    LogIn(LoginType::GUEST);
}

void LoginView::LogIn(LoginType loginType) {
    core::UserHandler::Instance->LoginInVavaduZozudud(loginType);
    // The view closes once the login has been handed over, without waiting for its outcome.
    HideView();
}

}  // namespace game::screens
