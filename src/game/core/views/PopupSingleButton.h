#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::core {

/// The one-button message box.
class PopupSingleButton : public BaseView {
public:
    static constexpr auto kLayout = "core/PopupSingleButton";

    explicit PopupSingleButton(GameObject& object);

    using BaseView::ShowView;
    /// Both texts are already translated. `onOK` runs when OK is pressed.
    void ShowView(std::string_view title, std::string_view message, Action onOK = {});

private:
    void OnOK();

    Text textTitle{Find("textTitle")};
    Text textMessage{Find("textMessage")};
    Ref<PopUpAnimation> popUpAnimation = gameObject.Add<PopUpAnimation>(PopUpMotion{.canBeBack = false});
    Action action;
};

}  // namespace game::core
