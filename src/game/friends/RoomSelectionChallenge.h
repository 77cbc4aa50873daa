#pragma once

#include "game/core/views/BaseView.h"
#include "game/services/backend/ZarideFacebookFriend.h"

namespace game::screens {
class Scroller;
}

namespace game::friends {

/// Where the player picks the variant and the tier of a challenge to a friend.
class RoomSelectionChallenge : public core::BaseView {
public:
    static constexpr auto kLayout = "friends/RoomSelectionChallenge";

    explicit RoomSelectionChallenge(GameObject& object);

    using BaseView::ShowView;
    void ShowView(const services::ZarideFacebookFriend& friendData);
    /// 0 classic, 1 pool disk, 2 free style, each one against one; 3 classic two against two.
    void OnSelectGameMode(int index);

    services::ZarideFacebookFriend friendData;

private:
    void OnEnable() override;
    void Update() override;
    void SetData();
    void OnBack();

    Ref<screens::Scroller> scroller;
    std::vector<Button> modeButtons;
};

}  // namespace game::friends
