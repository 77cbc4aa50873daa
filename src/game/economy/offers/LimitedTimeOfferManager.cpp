/*
 * Keeps the limited-time offers and handles their purchase. The constructor loads a built-in
 * record, and a later call to SetLimitedTimeOfferServerData replaces it by the same route. Whether
 * the offer is on comes from the record at first and then follows onOfferStateChange while the
 * component is enabled. A purchase is matched to an offer by product id, checked against the
 * inventory, logged, handed to IAPManager and announced through onOfferRefresh.
 */
#include "game/economy/offers/LimitedTimeOfferManager.h"

#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/PopupManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/offers/LimitedTimeOfferView.h"
#include "game/shop/tab/ShopView.h"

namespace game::economy {

LimitedTimeOfferManager::LimitedTimeOfferManager(GameObject& object) : Component(object) {
    SetLimitedTimeOfferServerData(core::BuiltInRecord<LimitedTimeOfferServerData>("limitedTimeOfferServerData"));
}

void LimitedTimeOfferManager::SetLimitedTimeOfferServerData(LimitedTimeOfferServerData record) {
    // The parameter is moved from here, so everything below reads the member.
    limitedTimeOfferServerData = std::move(record);
    isOn = limitedTimeOfferServerData.isOn;
    const std::optional<DateTime> end = ParseDate(limitedTimeOfferServerData.offerEndTime);
    // Without an end the panel could never count down to one, and would sell for good.
    if (!end) {
        if (isOn) Log::Warning("The offer's end \"{}\" is no time", limitedTimeOfferServerData.offerEndTime);
        isOn = false;
    }
    offerEndTime = end.value_or(DateTime{});
}

void LimitedTimeOfferManager::OnServerDataAquired() const {
    if (!isOn) return;
    shop::ShopView* shop = shop::ShopView::OfMenu();
    // A panel that is already showing is left alone, and then no state change is raised either.
    if (!shop || !shop->panelLimitedTimeOffer || shop->panelLimitedTimeOffer->gameObject.IsActive()) return;
    shop->panelLimitedTimeOffer->ShowView();
    // The home screen's offer button comes back with it.
    RaiseOnOfferStateChange(true);
}

void LimitedTimeOfferManager::OnEnable() {
    // The event is static and can outlive this component, while the handler captures it. OnDisable
    // therefore has to remove the handler under the same owner.
    onOfferStateChange.Add(this, [this](bool state) { isOn = state; });
}

std::vector<OfferInfo> LimitedTimeOfferManager::ActiveOffers() const {
    std::vector<OfferInfo> offers;
    // The result is a copy in the record's order, so changing it does not affect the stored
    // offers.
    std::ranges::copy_if(limitedTimeOfferServerData.offerInfos, std::back_inserter(offers), &OfferInfo::isActive);
    return offers;
}

bool LimitedTimeOfferManager::CanBuyStrikers() const {
    return std::ranges::any_of(limitedTimeOfferServerData.offerInfos, [](const OfferInfo& offer) {
        return !IsEquipmentBought(offer.offerId, EquipmentType::STRIKER);
    });
}

bool LimitedTimeOfferManager::IsEquipmentBought(int id, EquipmentType type) {
    const InventoryManager& owned = *InventoryManager::Instance;
    // Every type other than PUCK is looked up among the strikers, so callers have to rule out
    // unsuitable types first.
    return type == EquipmentType::PUCK ? owned.FindPuck(id) != nullptr : owned.FindStriker(id) != nullptr;
}

void LimitedTimeOfferManager::OnOfferPurchaseSuccessful(std::string_view id, bool isRestore) const {
    const auto& offers = limitedTimeOfferServerData.offerInfos;
    const auto offer = std::ranges::find(offers, id, &OfferInfo::offerPackId);
    if (offer == offers.end()) return;
    // This must come before the ownership check, which would treat an unknown type as a striker.
    if (offer->offerType != EquipmentType::STRIKER && offer->offerType != EquipmentType::PUCK) return;
    // An item already held ends the call here, with no message, log entry or refresh.
    if (IsEquipmentBought(offer->offerId, offer->offerType)) return;
    const bool isStriker = offer->offerType == EquipmentType::STRIKER;
    // A restore skips the message but is otherwise logged and granted like a new purchase.
    if (!isRestore) {
        core::ShowMessage("Purchase Success",
                          isStriker ? "New Striker Purchased Successfully" : "New Puck Purchased Successfully");
    }
    LogPurchase(*offer);
    if (isStriker) {
        services::IAPManager::OnStartPackPurchaseSuccess(offer->offerId);
    } else {
        services::IAPManager::OnLimitedOfferPuckPurchaseComplete(offer->offerId);
    }
    // Raised after the grant has been requested, so listeners that check ownership run after that
    // step.
    onOfferRefresh.Raise();
}

void LimitedTimeOfferManager::LogPurchase(const OfferInfo& offer) const {
    const core::DataManager& data = *core::DataManager::Instance;
    const StrikerAndPucksManager& catalogue = *StrikerAndPucksManager::Instance;
    const bool isStriker = offer.offerType == EquipmentType::STRIKER;
    // The two lookups return different pointer types, and the cast gives the conditional a common
    // one.
    const BaseItemInfo* item = isStriker
                                   ? static_cast<const BaseItemInfo*>(catalogue.strikerData.FindStriker(offer.offerId))
                                   : catalogue.pucksData.FindPuck(offer.offerId);
    // Strikers and pucks share one event name; the first parameter's key tells them apart. An item
    // that the catalogue lacks is logged with an empty name.
    services::FlurryManager::LogEvent("Shop_Limited_Striker",
                                      {{isStriker ? "Striker_Name" : "Puck_Name", item ? item->name : std::string()},
                                       {"Xp_Level", data.zaridePlayerData.xpLevel},
                                       {"Player_Game_No", data.zaridePlayerData.totalGames},
                                       {"Buy_Place", callFrom},
                                       {"Vavaduzozudud_ID", data.VavaduZozududID.Get()}});
}

}  // namespace game::economy
