/*
 * Declares the puck kind of deal card, whose two overrides are called through BaseDailyDeal.
 */
#pragma once

#include "game/economy/deals/BaseDailyDeal.h"

namespace game::economy {

class DailyDealPuck : public BaseDailyDeal {
public:
    DailyDealPuck(GameObject& object, DailyDeals& panel, const Deal& deal) : BaseDailyDeal(object, panel, deal) {}

private:
    void OnPurchase() override;
    void ShowItem() const override;
};

}  // namespace game::economy
