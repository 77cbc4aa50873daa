/*
 * Puts a shop panel's countdown on a button and takes the player to that panel when pressed. The
 * base class does the ticking, copying and navigation, and a subclass supplies only the entry to
 * open and the text to copy. The time is not computed here, so the button can never disagree with
 * the panel by more than one tick.
 */
#include "game/shop/offers/OfferButtons.h"

#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/screens/menu/BottomButtonAnimation.h"
#include "game/screens/menu/MainView.h"
#include "game/shop/offers/LimitedTimeOfferView.h"
#include "game/shop/tab/ShopView.h"

namespace game::shop {

TimedOfferButton::TimedOfferButton(GameObject& object, int shopEntry) : Component(object), shopEntry(shopEntry) {
    Button(gameObject).OnClick(this, &TimedOfferButton::OnClick);
}

void TimedOfferButton::OnEnable() {
    // The label is refreshed by ticks alone, so it first changes with the first tick after
    // enabling.
    core::EventManager::onTimeTick.Add(this, [this](int) { CopyCountdown(); });
}

void TimedOfferButton::OnDisable() {
    core::EventManager::onTimeTick.RemoveAll(this);
}

void TimedOfferButton::CopyCountdown() const {
    const Text& countdown = Countdown();
    // It shows what the shop's panel holds, also while that panel is switched off.
    if (countdown) Widget(gameObject).Set("detail", countdown.GetText());
}

void TimedOfferButton::OnClick() const {
    core::SoundManager::PlayButtonSFX();
    // The shop tab is opened first, and then the shop is sent to the entry.
    core::UIManager::Instance->panelMainView->bottomBar->OnButtonClick(screens::MainView::kShopTab);
    if (ShopView* shop = ShopView::OfMenu()) shop->ShowSpecialDeal(shopEntry);
}

DailyDealUIButton::DailyDealUIButton(GameObject& object) : TimedOfferButton(object, ShopView::kDailyDealEntry) {}

const Text& DailyDealUIButton::Countdown() const {
    // A reference is returned, so the fallback must outlive the call. CopyCountdown tests for such
    // an unbound text and leaves the label alone.
    static const Text none;
    const ShopView* shop = ShopView::OfMenu();
    return shop != nullptr && shop->panelDailyDealView ? shop->panelDailyDealView->textTimer : none;
}

LimitedTimeUIButton::LimitedTimeUIButton(GameObject& object) : TimedOfferButton(object, ShopView::kLimitedOfferEntry) {}

// Falls back in the same way while the shop or its offer panel does not exist.
const Text& LimitedTimeUIButton::Countdown() const {
    static const Text none;
    const ShopView* shop = ShopView::OfMenu();
    return shop != nullptr && shop->panelLimitedTimeOffer ? shop->panelLimitedTimeOffer->textEndInTime : none;
}

}  // namespace game::shop
