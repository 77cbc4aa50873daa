/*
 * Declares the striker kind of deal card, which sells the striker while it is locked and single
 * cards once it is unlocked.
 */
#pragma once

#include "game/economy/deals/BaseDailyDeal.h"

namespace game::economy {

class DailyDealStriker : public BaseDailyDeal {
public:
    DailyDealStriker(GameObject& object, DailyDeals& panel, const Deal& deal) : BaseDailyDeal(object, panel, deal) {}

private:
    void OnPurchase() override;
    void ShowItem() const override;
    void BuyCard();
    void BuyStriker();
    void OnPurchaseComplete();
};

}  // namespace game::economy
