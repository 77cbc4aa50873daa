#include "game/friends/InviteView.h"

#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/text/LocalizationManager.h"
#include "game/friends/SocialSignInView.h"

namespace game::friends {
namespace {

using core::LocalizationManager;
using engine::SocialError;
using engine::SocialNetwork;

std::string_view InviteErrorTerm(SocialError error) {
    switch (error) {
        case SocialError::UnknownName: return "Nobody has that name.";
        case SocialError::OwnName: return "That is your own name.";
        case SocialError::NoFriendsPermission: return "Allow friends first.";
        case SocialError::TooManyInvitations: return "You have too many friends and invitations.";
        default: return SocialSignInView::ErrorTerm(error);
    }
}

}  // namespace

InviteView::InviteView(GameObject& object) : BaseView(object) {
    Button(Find("buttonSendInvite")).OnClick(this, &InviteView::OnInvite);
    Button(Find("buttonClose")).OnClick(this, [this] { popUpAnimation->HideView(); });
}

void InviteView::ShowView() {
    textStatus.SetText("");
    fieldName.SetText("");
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
    ListInvitations();
}

void InviteView::ListInvitations() {
    Service<SocialNetwork>().ListInvitations(Bind(this, &InviteView::OnInvitations));
}

void InviteView::OnInvitations(SocialError error, const std::vector<engine::SocialPerson>& people) {
    for (int child = rows.ChildCount() - 1; child >= 0; --child) rows.Child(child).Destroy();
    textNoInvitations.SetActive(error != SocialError::None || people.empty());
    if (error != SocialError::None) return;
    for (const engine::SocialPerson& person : people) {
        GameObject& row = rows.Load("friends/InvitationRow");
        Text(row.Find("textInviterName")).SetText(core::Utility::OtherPlayersName(person.name));
        Button(row.Find("buttonAccept")).OnClick(this, [this, name = person.name] { Invite(name); });
        Button(row.Find("buttonDecline")).OnClick(this, [this, name = person.name] { Decline(name); });
    }
}

void InviteView::OnInvite() {
    Invite(fieldName.GetText());
}

void InviteView::Invite(const std::string& name) {
    core::SoundManager::PlayButtonSFX();
    if (isWaiting) return;
    isWaiting = true;
    textStatus.SetText(LocalizationManager::GetTranslation("Processing..."));
    Service<SocialNetwork>().Invite(name, Bind(this, &InviteView::OnInvited));
}

void InviteView::OnInvited(SocialError error, bool areFriends) {
    isWaiting = false;
    if (error != SocialError::None) {
        textStatus.SetText(LocalizationManager::GetTranslation(InviteErrorTerm(error)));
        return;
    }
    fieldName.SetText("");
    textStatus.SetText(LocalizationManager::GetTranslation(
        areFriends ? "You are friends now. You will see each other at your next login." : "The invitation is sent."));
    ListInvitations();
}

void InviteView::Decline(const std::string& name) {
    core::SoundManager::PlayButtonSFX();
    Service<SocialNetwork>().DeclineInvitation(name, Guard([this](SocialError) { ListInvitations(); }));
}

}  // namespace game::friends
