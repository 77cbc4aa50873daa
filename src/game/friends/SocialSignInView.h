#pragma once

#include "engine/services/SocialNetwork.h"
#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::friends {

/// The sheet on which the player opens or creates his account on the game's own social network. It says plainly
/// that the account is this game's, so that nobody gives it the password of another service.
class SocialSignInView : public core::BaseView {
public:
    static constexpr auto kLayout = "friends/SocialSignInView";

    explicit SocialSignInView(GameObject& object);

    using BaseView::ShowView;
    /// `asksFriends` sets the friends permission on, which the player may still switch off.
    void ShowView(bool asksFriends);

    static std::string_view ErrorTerm(engine::SocialError error);

private:
    void OnDisable() override;
    static void CoverLoadingBar(bool isCovered);
    void Submit(bool createsAccount);
    void OnAnswer(engine::SocialError error);
    void OnClose();

    InputField fieldName{Find("fieldName")};
    InputField fieldPassword{Find("fieldPassword")};
    Toggle toggleFriends{Find("toggleFriends")};
    Text textError{Find("textError")};
    Button buttonSignIn{Find("buttonSignIn")};
    Button buttonCreate{Find("buttonCreateAccount")};
    Ref<core::PopUpAnimation> popUpAnimation =
        gameObject.Add<core::PopUpAnimation>(core::PopUpMotion{.canBeBack = false});
    bool isWaiting = false;
};

}  // namespace game::friends
