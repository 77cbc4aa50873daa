/*
 * Fills the offer slots, runs the countdown and ends the offer when it reaches zero. Enabling
 * paints the slots at once, while the ticks and offer refreshes are followed only after the server
 * time has arrived. Disabling drops both subscriptions.
 */
#include "game/shop/offers/LimitedTimeOfferView.h"

#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/shop/offers/LimitedOfferSlot.h"

namespace game::shop {

using economy::LimitedTimeOfferManager;

LimitedTimeOfferView::LimitedTimeOfferView(GameObject& object, const std::string& buyPlace) : BaseView(object) {
    slots = gameObject.AddToAll<LimitedOfferSlot>("offerSlot", buyPlace);
}

void LimitedTimeOfferView::OnEnable() {
    // When the offer is off, the view hides before it starts the coroutine or paints a slot.
    if (!LimitedTimeOfferManager::Instance->isOn) return HideView();
    StartCoroutine(StartInitCo());
    SetStrikerDatas();
}

void LimitedTimeOfferView::OnDisable() {
    core::EventManager::onTimeTick.RemoveAll(this);
    LimitedTimeOfferManager::onOfferRefresh.RemoveAll(this);
}

void LimitedTimeOfferView::SetStrikerDatas() {
    const std::vector<economy::OfferInfo> offers = LimitedTimeOfferManager::Instance->ActiveOffers();
    // Only the slots of active offers are priced and sold.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // With three slots and two offers, the third slot is hidden. Offers beyond the number of
        // slots are not shown.
        if (slot < offers.size()) {
            slots[slot]->Show(offers[slot]);
        } else {
            slots[slot]->gameObject.SetActive(false);
        }
    }
}

Routine LimitedTimeOfferView::StartInitCo() {
    // The time left is measured against the server clock, so no tick may judge the offer before
    // that clock is known.
    co_await Until([] { return !core::DataManager::Instance->serverTime.empty(); });
    core::EventManager::onTimeTick.Add(this, [this](int) { OnTimeTick(); });
    LimitedTimeOfferManager::onOfferRefresh.Add(this, &LimitedTimeOfferView::SetStrikerDatas);
    OnTimeTick();
}

// Rounds down to whole minutes. For 100000 seconds it takes off 1 day, leaving 13600, then 3
// hours, leaving 2800, which is 46 minutes: 01d:03h:46m. The last minute of an offer reads
// 00d:00h:00m although it still runs.
std::string LimitedTimeOfferView::Countdown(std::chrono::seconds left) {
    using namespace std::chrono;
    const auto day = duration_cast<days>(left);
    const auto hour = duration_cast<hours>(left - day);
    const auto minute = duration_cast<minutes>(left - day - hour);
    return fmt::format("{:02}d:{:02}h:{:02}m", day.count(), hour.count(), minute.count());
}

void LimitedTimeOfferView::OnTimeTick() {
    const LimitedTimeOfferManager& manager = *LimitedTimeOfferManager::Instance;
    const auto left = manager.offerEndTime - core::DataManager::Instance->serverDateTime;
    // Exactly zero already counts as over.
    if (left > std::chrono::seconds::zero()) {
        textEndInTime.SetText(Countdown(left));
        return;
    }
    // Hidden first, so that the shop lays itself out without the panel.
    HideView();
    LimitedTimeOfferManager::RaiseOnOfferStateChange(false);
}

}  // namespace game::shop
