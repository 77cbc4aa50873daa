#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

class PopUpInformation;
class Scroller;

/// Where the player picks the stakes of an online match.
class RoomSelection : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/RoomSelection";

    /// The popup is not this view's own, since the cards of the friend's room picker open it too.
    RoomSelection(GameObject& object, PopUpInformation& information);

    void ShowView() override;

    Ref<Scroller> scroller;
    Ref<PopUpInformation> popUpInformation;

private:
    void Update() override;
    void OnBack();
};

}  // namespace game::screens
