#include "game/challenge/tutorial/ChestOnboarding.h"
#include "game/challenge/tutorial/OnboardingView.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/UIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/economy/premium/PremiumChestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/offers/LimitedTimeOfferPopUp.h"
#include "game/shop/packs/StarterPackPopupView.h"
#include "game/shop/premium/PremiumChestInfoPopUp.h"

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

/// The pointer to the lesson or the first chest's walkthrough is up, or the walkthrough is due and about to start.
/// An offer over either would hide what a new player is asked to tap.
bool IsFirstTimeGuidanceShowing() {
    const UIManager* menu = UIManager::Instance;
    if (menu && menu->panelOnboardingView && menu->panelOnboardingView->gameObject.IsActiveInHierarchy()) return true;
    const challenge::ChestOnboarding* walkthrough = challenge::ChestOnboarding::Instance;
    if (!walkthrough) return false;
    return walkthrough->isOnboardingOn ||
           (economy::ChestManager::Instance && challenge::ChestOnboarding::IsOnboarding());
}

Routine ShowPremiumChestAfterGuidance() {
    co_await Until([] { return !IsFirstTimeGuidanceShowing(); });
    const economy::PremiumChestManager* chests = economy::PremiumChestManager::Instance;
    if (!chests || !chests->isOn || chests->shopChests.empty()) co_return;
    const int drawn = Random::Range(0, static_cast<int>(chests->shopChests.size()));
    UIManager::Instance->premiumChestInfoPopUp->ShowChestInfoPopUp(chests->shopChests[drawn]);
}

Routine ShowDailyDealsOnceGenerated() {
    if (!DataManager::Instance->serverDailyDeal.isOn) co_return;
    co_await Until([] {
        const economy::DailyDeals* deals = economy::DailyDeals::OfMenu();
        return deals && deals->isDealGenerated && !IsFirstTimeGuidanceShowing();
    });
    economy::DailyDeals::OfMenu()->ShowPopup();
}

// Both wait on the menu's holder, so that they end with the menu.
void ShowRandomPremiumChestPopUp() {
    const economy::PremiumChestManager* chests = economy::PremiumChestManager::Instance;
    if (UIManager::Instance && chests && chests->isOn)
        UIManager::Instance->StartCoroutine(ShowPremiumChestAfterGuidance());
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
    if (UIManager::Instance) UIManager::Instance->StartCoroutine(ShowDailyDealsOnceGenerated());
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
