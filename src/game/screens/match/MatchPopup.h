#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::screens {

/// A popup over the match. The seats have it end their aim guidance when it opens.
class MatchPopup : public core::BaseView {
public:
    using BaseView::BaseView;

    void ShowView() override {
        CallAction();
        popUpAnimation->ShowView();
    }
    void OnClose() { popUpAnimation->HideView(); }
    void CallAction() { Call(std::exchange(actionToCall, {})); }

protected:
    bool IsClosing() const { return popUpAnimation->IsClosing(); }

    /// Runs once, when the popup next opens.
    Action actionToCall;

private:
    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
};

}  // namespace game::screens
