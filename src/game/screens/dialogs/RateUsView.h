#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::screens {

/// Sends a happy player to the store page and an unhappy one to support.
class RateUsView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/RateUsView";

    explicit RateUsView(GameObject& object);

private:
    void OnAwesome();
    void OnNotGood();
    void OnClose() { popUpAnimation->HideView(); }

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
};

}  // namespace game::screens
