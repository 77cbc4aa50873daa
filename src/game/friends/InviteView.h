#pragma once

#include "engine/services/SocialNetwork.h"
#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::friends {

/// Invites a player by his name, and lists the invitations that wait for an answer. Two who have invited each other
/// are friends from their next login.
class InviteView : public core::BaseView {
public:
    static constexpr auto kLayout = "friends/InviteView";

    explicit InviteView(GameObject& object);

    void ShowView() override;

private:
    void OnInvite();
    void Invite(const std::string& name);
    void OnInvited(engine::SocialError error, bool areFriends);
    void OnInvitations(engine::SocialError error, const std::vector<engine::SocialPerson>& people);
    void Decline(const std::string& name);
    void ListInvitations();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    InputField fieldName{Find("fieldInviteName")};
    Text textStatus{Find("textInviteStatus")};
    Widget textNoInvitations{Find("textNoInvitations")};
    GameObject& rows{Find("invitationRows")};
    bool isWaiting = false;
};

}  // namespace game::friends
