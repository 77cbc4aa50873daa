#pragma once

#include "game/Game.h"

namespace game::shop {

class StorePrice;

/// What the starter pack holds and costs, on its tile or in its popup.
class StarterPackView : public Component {
public:
    static constexpr auto kLayout = "shop/StarterPackView";

    StarterPackView(GameObject& object, Action onBuy);

private:
    void OnEnable() override;
    /// False when the catalogue has no such striker.
    bool ShowStriker(int strikerId) const;

    Widget strikerParent{Find("starterStriker")};
    Image imageStriker{Find("imageStriker")};
    Text textStrikerName{Find("textStrikerName")};
    Text textCoins{Find("textPackCoins")};
    Text textGems{Find("textPackGems")};
    Text textOffer{Find("textOffer")};
    Ref<StorePrice> price;
};

}  // namespace game::shop
