#pragma once

#include "game/core/configuration/RoomModel.h"
#include "game/core/views/BaseView.h"

namespace game::screens {

/// A room's key chances and the rules of the chosen variant.
class PopUpInformation : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/PopUpInformation";

    explicit PopUpInformation(GameObject& object);

    using BaseView::ShowView;
    void ShowView(const std::vector<core::KeyProbablility>& keyChances);

private:
    void OnClose() { Restart(tween, Hide()); }
    Routine Show();
    Routine Hide();

    Widget popUp{Find("objectContent")};
    CanvasGroup dimmer{Find("dimmer")};
    RoutineHandle tween;
};

}  // namespace game::screens
