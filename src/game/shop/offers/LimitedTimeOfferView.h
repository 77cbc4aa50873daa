#pragma once

#include "game/core/views/BaseView.h"

namespace game::shop {

class LimitedOfferSlot;

/// The limited-time offer's items and countdown, in the shop or in its popup. It ends the offer when the time is up.
class LimitedTimeOfferView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/LimitedTimeOfferView";

    LimitedTimeOfferView(GameObject& object, const std::string& buyPlace);

    /// Such as 01d:04h:09m.
    static std::string Countdown(std::chrono::seconds left);

    Text textEndInTime{Find("textEndInTime")};

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetStrikerDatas();
    Routine StartInitCo();
    void OnTimeTick();

    std::vector<Ref<LimitedOfferSlot>> slots;
};

}  // namespace game::shop
