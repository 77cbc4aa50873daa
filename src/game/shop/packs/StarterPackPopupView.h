/*
 * Declares the starter pack popup, which takes its opening from the base view and uses the
 * animation to close, both after a purchase press and on the close button.
 */
#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::shop {

class StarterPackPopupView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/StarterPackPopupView";

    explicit StarterPackPopupView(GameObject& object);

private:
    void OnDisable() override;
    void OnClose() { popUpAnimation->HideView(); }
    void OnBuy();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
};

}  // namespace game::shop
