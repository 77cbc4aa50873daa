#pragma once

#include "game/economy/offers/LimitedTimeOfferServerData.h"

namespace game::shop {

class StorePrice;

/// One item of the limited-time offer.
class LimitedOfferSlot : public Component {
public:
    /// `buyPlace` is what the analytics report for a purchase that begins here.
    LimitedOfferSlot(GameObject& object, std::string buyPlace);

    void Show(const economy::OfferInfo& offer);

private:
    /// False when the catalogue has no such item.
    bool ShowItem(const economy::OfferInfo& offer) const;
    void ShowPictures(const Sprite& sprite) const;
    void OnPurchase() const;

    CanvasGroup canvasGroup{Find("offerFace")};
    Image rewardImage{Find("rewardImage")};
    /// A second picture that swells and fades while the item is for sale.
    Image attention{Find("rewardEcho")};
    Text textName{Find("textName")};
    Widget strikerInfoParent{Find("strikerInfo")};
    Text puckClassText{Find("puckClassText")};
    Widget darkBG{Find("ownedCover")};
    Button priceButton{Find("buttonBuyOffer")};
    Ref<StorePrice> price;
    std::string buyPlace;
    std::string offerPackId;
};

}  // namespace game::shop
