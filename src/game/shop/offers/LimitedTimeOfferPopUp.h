/*
 * Wraps the limited-time offer in an animated popup, where opening depends on the offer being on
 * and closing goes straight to the animation.
 */
#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::shop {

class LimitedTimeOfferPopUp : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/LimitedTimeOfferPopUp";

    explicit LimitedTimeOfferPopUp(GameObject& object);

    /// Does nothing while the offer is off.
    void ShowView() override;
    void HideView() override { popUpAnimation->HideView(); }

private:
    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
};

}  // namespace game::shop
