#include "game/friends/SocialSignInView.h"

#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/ProcessView.h"
#include "game/friends/FacebookManager.h"

namespace game::friends {

using engine::SocialError;

SocialSignInView::SocialSignInView(GameObject& object) : BaseView(object) {
    buttonSignIn.OnClick(this, [this] { Submit(false); });
    buttonCreate.OnClick(this, [this] { Submit(true); });
    Button(Find("buttonClose")).OnClick(this, &SocialSignInView::OnClose);
}

void SocialSignInView::ShowView(bool asksFriends) {
    isWaiting = false;
    fieldPassword.SetText("");
    toggleFriends.SetOn(asksFriends || toggleFriends.IsOn());
    textError.SetText("");
    popUpAnimation->CancelHide();
    BaseView::ShowView();
    // The sheet says itself when it waits, and the busy overlay would cover it.
    core::CommonUIManager::Instance->processView->HideView();
    // A loading bar opened for this sign-in goes on once the sheet is done; until then the player is not waiting.
    CoverLoadingBar(true);
}

void SocialSignInView::OnDisable() {
    CoverLoadingBar(false);
}

void SocialSignInView::CoverLoadingBar(bool isCovered) {
    Widget(core::LoadingPercentage::Shared().gameObject).Set("isCovered", isCovered);
}

std::string_view SocialSignInView::ErrorTerm(SocialError error) {
    switch (error) {
        case SocialError::InvalidName: return "A name has 3 to 20 letters, with no space at either end.";
        case SocialError::InvalidPassword: return "A password has 8 to 128 letters.";
        case SocialError::NameTaken: return "That name is taken.";
        case SocialError::WrongNameOrPassword: return "Wrong name or password.";
        case SocialError::TooManyAttempts: return "Too many attempts. Try again in a minute.";
        case SocialError::Busy: return "The server is busy. Try again shortly.";
        default: return "Unable To Connect With Server Please try Again later.!";
    }
}

void SocialSignInView::Submit(bool createsAccount) {
    core::SoundManager::PlayButtonSFX();
    if (isWaiting) return;
    isWaiting = true;
    textError.SetText(core::LocalizationManager::GetTranslation("Processing..."));
    Service<engine::SocialNetwork>().SignIn({.name = fieldName.GetText(),
                                             .password = fieldPassword.GetText(),
                                             .createsAccount = createsAccount,
                                             .allowsFriends = toggleFriends.IsOn()},
                                            Bind(this, &SocialSignInView::OnAnswer));
}

void SocialSignInView::OnAnswer(SocialError error) {
    isWaiting = false;
    // The player closed the sheet meanwhile, so nothing is to use this login, nor find it at the next start.
    if (!gameObject.IsActive() || popUpAnimation->IsClosing()) {
        if (error == SocialError::None) Service<engine::SocialNetwork>().SignOut();
        return;
    }
    if (error != SocialError::None) {
        textError.SetText(core::LocalizationManager::GetTranslation(ErrorTerm(error)));
        return;
    }
    fieldPassword.SetText("");
    popUpAnimation->HideView();
    CoverLoadingBar(false);
    FacebookManager::Instance->OnSignInResult(error);
}

void SocialSignInView::OnClose() {
    if (popUpAnimation->IsClosing()) return;
    fieldPassword.SetText("");
    popUpAnimation->HideView();
    CoverLoadingBar(false);
    FacebookManager::Instance->OnSignInCancelled();
}

}  // namespace game::friends
