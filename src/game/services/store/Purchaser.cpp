/*
 * Connects the game to the store: it starts the store with the catalogue's products, begins
 * purchases and restores, and passes each outcome on. A payment leaves through
 * `RaisePurchaseSuccess` and a failure through `RaisePurchaseCancel`, so nothing is granted here.
 * A purchase asked for before the store is ready waits in `BuyWhenReady` and then goes through
 * `BuyProductID` again.
 */
#include "game/services/store/Purchaser.h"

#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/store/IAPManager.h"

namespace game::services {
namespace {

// The tests are a second apart, so a waiting buyer sees the error after about five seconds.
constexpr int kReadinessTests = 5;

void HideBusy() {
    if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->processView->HideView();
}

void ShowServerError() {
    HideBusy();
    core::ShowMessage("Server Error", "Something went wrong");
}

}  // namespace

Purchaser::Purchaser(GameObject& object, IAPManager& iapManager) : Component(object), iapManager(&iapManager) {}

const engine::Store::Product* Purchaser::FindProduct(std::string_view productId) {
    return IsInitialized() ? Service<engine::Store>().FindProduct(productId) : nullptr;
}

void Purchaser::InitializePurchasing() {
    // `isStarting` keeps a second request from going out while the first is unanswered. A failed
    // start clears it, so a later call can try again.
    if (IsInitialized() || isStarting) return;
    isStarting = true;
    std::vector<engine::Store::Listing> listings;
    for (const ProductData& product : iapManager->products) {
        listings.push_back({.id = product.productId, .priceInDollars = product.defaultPrice});
    }
    Service<engine::Store>().Initialize(
        std::move(listings),
        {.onInitialized = Guard([this] {
             isStarting = false;
             isInitialized = true;
         }),
         .onInitializeFailed = Guard([this](const std::string& reason) {
             isStarting = false;
             Log::Error("The store did not start: {}", reason);
         }),
         .processPurchase = Guard([this](const engine::Store::Purchase& purchase) { ProcessPurchase(purchase); }),
         .onPurchaseFailed = Guard([this](const std::string& productId, const std::string& reason) {
             OnPurchaseFailed(productId, reason);
         })});
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        StartCoroutine(BuyWhenReady(productId));
        return;
    }
    const engine::Store::Product* product = FindProduct(productId);
    // The price sent to the store comes from the catalogue, so a product that only the store knows
    // cannot be bought.
    const ProductData* listed = iapManager->GetProductData(productId);
    if (!product || !product->availableToPurchase || !listed) {
        Log::Error("The store cannot sell {}", productId);
        return ShowServerError();
    }
    Service<engine::Store>().InitiatePurchase({.id = productId, .priceInDollars = listed->defaultPrice});
}

// The id is taken by value because the routine outlives the call that started it, and a reference
// could dangle.
Routine Purchaser::BuyWhenReady(std::string productId) {
    // Needed when an earlier start failed; it does nothing while one is under way. If this start
    // fails too, the remaining tests run out.
    InitializePurchasing();
    for (int count = kReadinessTests; count > 0; --count) {
        co_await RealSeconds(1);
        if (IsInitialized()) co_return BuyProductID(productId);
    }
    ShowServerError();
}

void Purchaser::ProcessPurchase(const engine::Store::Purchase& purchase) {
    // The product is null when the catalogue lacks the id. The event is raised all the same, so
    // that the receipt of a payment is not lost.
    IAPManager::RaisePurchaseSuccess(purchase.receipt, iapManager->GetProductData(purchase.productId));
}

void Purchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Info("The purchase of {} failed: {}", productId, reason);
    // Every failure is raised as a cancel, whatever its cause; the reason goes only to the log.
    IAPManager::RaisePurchaseCancel();
}

void Purchaser::RestorePurchases() {
    engine::Store& store = Service<engine::Store>();
    // With nothing to restore from, the ending still runs, or the busy overlay would stay up.
    if (!IsInitialized() || !store.CanRestore()) return EndRestore();
    store.RestoreTransactions(Guard([this](bool isSuccess) {
        Log::Info("The restore ended: {}", isSuccess);
        EndRestore();
    }));
}

void Purchaser::EndRestore() {
    LocalNotificationManager::AllowReminders(true);
    HideBusy();
}

}  // namespace game::services
