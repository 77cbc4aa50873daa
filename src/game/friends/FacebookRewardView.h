#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::friends {

/// Asks a guest who has played to sign in to the game's social network, for 100 gems.
class FacebookRewardView : public core::BaseView {
public:
    static constexpr auto kLayout = "friends/FacebookRewardView";

    explicit FacebookRewardView(GameObject& object);

    void ShowView() override { popUpAnimation->ShowView(); }

private:
    void OnLoginFacebook();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
};

}  // namespace game::friends
