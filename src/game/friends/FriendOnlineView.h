#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/services/backend/ZarideFacebookFriend.h"

namespace game::friends {

/// The toast in the menu that says that a friend has come online, with a button to challenge him.
class FriendOnlineView : public core::BaseView {
public:
    static constexpr auto kLayout = "friends/FriendOnlineView";

    explicit FriendOnlineView(GameObject& object);

    using BaseView::ShowView;
    /// Only in the menu, outside matchmaking and while no challenge is open.
    void ShowView(const std::string& id);

private:
    void OnChallenge();
    Routine HideLater();

    Ref<core::PopUpAnimation> popUpAnimation =
        gameObject.Add<core::PopUpAnimation>(core::PopUpMotion::Slide({0, -300}, false));
    Image imageProfile{Find("imageProfile")};
    Text textPlayerName{Find("textPlayerName")};
    Text textSubText{Find("textSubText")};
    services::ZarideFacebookFriend friendData;
};

}  // namespace game::friends
