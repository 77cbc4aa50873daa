#pragma once

#include "game/core/Enums.h"
#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/shop/tab/PackFace.h"

namespace game::shop {

/// Offers the smallest pack that covers what the player lacks.
class ContextualOfferPopUp : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/ContextualOfferPopUp";

    explicit ContextualOfferPopUp(GameObject& object);

    using BaseView::ShowView;
    /// `requiredCurrency` is the whole price, and `place` tells the analytics who asked.
    void ShowView(int requiredCurrency, std::string_view place, core::CurrencyType currencyType);
    /// Reports "show", "close", "success" or "fail".
    void FireEvent(std::string_view result) const;

    /// A purchase began here, and its result is still to be reported.
    bool isLogEvent = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetData();
    void OnItemPurchase();
    void OnClose();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    PackFace face{gameObject, Find("buttonBuyContextualOffer")};
    /// The offered pack's position in the store's catalogue.
    std::optional<int> productIndex;
    std::string eventPlace;
};

}  // namespace game::shop
