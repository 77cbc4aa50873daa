#pragma once

#include "game/core/views/BaseView.h"

namespace game::shop {

/// The shop's row of chests, which is there only while they are on sale.
class PremiumChestUI : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/PremiumChestUI";

    explicit PremiumChestUI(GameObject& object);

private:
    void OnEnable() override;
};

}  // namespace game::shop
