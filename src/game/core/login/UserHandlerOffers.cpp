#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/offers/LimitedTimeOfferPopUp.h"
#include "game/shop/packs/StarterPackPopupView.h"

namespace game::core {
namespace {

constexpr double kLongPauseSeconds = 4 * 60 * 60;

void ShowStarterPackPopUp() {
    const services::IAPManager* store = services::IAPManager::Instance;
    if (!store || !store->starterPack.isVisible ||
        DataManager::Instance->zaridePlayerData.iapPacks.isStarterPackPurchased)
        return;
    DataManager::Instance->CanShowStarterPack = true;
    UIManager::Instance->panelStarterPackPopup->ShowView();
}

void ShowLimitedTimeOfferPopUp() {
    const economy::LimitedTimeOfferManager* offer = economy::LimitedTimeOfferManager::Instance;
    if (offer && offer->isOn && offer->CanBuyStrikers()) UIManager::Instance->limitedTimeOfferPopUp->ShowView();
}

void ShowRandomPremiumChestPopUp() {
    // TODO(shop): when PremiumChestManager isOn, UIManager's premiumChestInfoPopUp shows a random one of shopChests,
    // once the journeys close the offer that then opens at the start of every run.
}

bool HasNewDailyDeal() {
    const economy::DailyDeals* deals = economy::DailyDeals::OfMenu();
    return deals && deals->isNewDeal;
}

}  // namespace

bool UserHandler::ShowPopups(bool isAtSessionStart) {
    DataManager& data = *DataManager::Instance;
    if (std::string queue = data.PackStates; !queue.empty()) {
        const char offer = queue.back();
        Log::Info("Before State : {}", queue);
        queue.pop_back();
        Log::Info("After State : {}", queue);
        data.PackStates = queue;
        if (offer == kLimitedTimeOffer) ShowLimitedTimeOfferPopUp();
        if (offer == kStarterPackOffer) ShowStarterPackPopUp();
        return true;
    }

    if (!isAtSessionStart) {
        const bool isDue =
            !starterPackShowList.empty() && data.zaridePlayerData.totalGames > starterPackShowList.front();
        if (isDue && !data.CanShowStarterPack) ShowStarterPackPopUp();
    } else if (HasNewDailyDeal() || data.UserSession % 2 != 0) {
        ShowDailyDealPopup();
    } else {
        ShowRandomPremiumChestPopUp();
    }
    return false;
}

void UserHandler::ShowDailyDealPopup() {
    // TODO(shop): when serverDailyDeal isOn, a routine of UIManager (so that it ends with the menu) waits for the
    // shop's DailyDeals to have isDealGenerated and calls its ShowPopup, once the journeys close the offer that then
    // opens at the start of every run.
}

void UserHandler::CheckForNoADSPopUp() {
    const services::IAPManager* store = services::IAPManager::Instance;
    if (!store || !DataManager::Instance->zaridePlayerData.iapPacks.isRemoveAdPurchased) return;
    if (economy::InventoryManager::Instance->FindPuck(store->noAdsPack.puckId)) return;
    store->OnRemoveAdsPurchaseComplete();
    UpdateCoinsAndGemsData(0, 0, true);
}

void UserHandler::OnApplicationPause(bool isPaused) {
    Log::Info("ON APP PAUSE : {}", isPaused);
    if (isPaused) {
        timeInPause = Time::RealtimeSinceStartup();
        return;
    }
    if (Time::RealtimeSinceStartup() - timeInPause <= kLongPauseSeconds || !UIManager::Instance) return;
    if (Random::Range(0, 2) == 1) {
        ShowRandomPremiumChestPopUp();
    } else {
        ShowDailyDealPopup();
    }
}

}  // namespace game::core
