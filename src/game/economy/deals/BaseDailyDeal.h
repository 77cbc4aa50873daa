#pragma once

#include "game/economy/deals/Deal.h"
#include "game/shop/equipment/CardProgress.h"

namespace game::economy {

class DailyDeals;

/// The card of a deal, in the shop's panel or in the popup.
class BaseDailyDeal : public Component {
public:
    static constexpr auto kLayout = "economy/DailyDealCard";

    /// A card of the deal's kind, as the last child of `parent`.
    static BaseDailyDeal& Create(GameObject& parent, DailyDeals& panel, const Deal& deal);

    void RefreshData();
    /// Leaves its row at once.
    void Remove();

    Deal deal;

protected:
    BaseDailyDeal(GameObject& object, DailyDeals& panel, const Deal& deal);

    /// Offers gems to a player who has too few.
    static bool TakeGems(int price, std::string_view place);

    Ref<DailyDeals> panel;
    Image imageItem{Find("imageItem")};
    Text textCardsLeftOrNewCard{Find("textCardsLeftOrNewCard")};
    Text textCurrentLevel{Find("textCurrentLevel")};

private:
    virtual void OnPurchase() = 0;
    /// The picture and the note.
    virtual void ShowItem() const = 0;

    shop::CardProgress progress{gameObject};
    Text textName{Find("textName")};
    Text textRarity{Find("textRarity")};
    Text textPrice{Find("buttonBuyDeal")};
    Text textOldPrice{Find("textOldPrice")};
    Widget imageLock{Find("imageLock")};
};

}  // namespace game::economy
