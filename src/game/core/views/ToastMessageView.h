/*
 * Declares a brief message that slides in and leaves by itself.
 */
#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::core {

// A notice that needs no answer; the back key can also dismiss it early.
class ToastMessageView : public BaseView {
public:
    static constexpr auto kLayout = "core/ToastMessageView";

    using BaseView::BaseView;

    using BaseView::ShowView;
    // Shows `message`. The using-declaration above keeps the version without arguments visible,
    // which this one calls.
    void ShowView(std::string_view message);

private:
    Text textMessage{Find("textMessage")};
    // The content comes in from an offset of -80 on the second axis and leaves the same way, at
    // constant scale.
    Ref<PopUpAnimation> popUpAnimation = gameObject.Add<PopUpAnimation>(PopUpMotion::Slide({0, -80}, true));
};

}  // namespace game::core
