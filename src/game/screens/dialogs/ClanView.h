#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

/// The menu's community tab, which leads to the game's page on the social network. It fills its parent.
class ClanView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/ClanView";

    explicit ClanView(GameObject& object);

private:
    static void OnLikeUsOnFacebook();
};

}  // namespace game::screens
