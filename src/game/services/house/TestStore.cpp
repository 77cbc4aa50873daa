/*
 * Acts as a store whose products, receipts and answers are all made on the device. A purchase is
 * written to the saved list before the game is handed it, and struck off after the game's callback
 * returns, so one that is interrupted in between is handed over again at the next start. Requests
 * are answered through actions posted to the world, not within the call itself, so the store must
 * still exist when these run.
 */
#include "game/services/house/TestStore.h"

#include <random>

#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/core/data/Preference.h"
#include "game/core/views/CommonUIManager.h"
#include "game/services/house/TestStoreSheet.h"

namespace game::services {
namespace {

struct TestReceipt {
    std::string Store = "TestStore";
    std::string TransactionID;
    std::string productId;
};
// The members' names become the keys of the receipt's JSON, so renaming one changes the receipt.
BOOST_DESCRIBE_STRUCT(TestReceipt, (), (Store, TransactionID, productId))

struct OpenPurchase {
    std::string productId;
    std::string receipt;
};
BOOST_DESCRIBE_STRUCT(OpenPurchase, (), (productId, receipt))

using OpenPurchases = std::vector<OpenPurchase>;

/// Paid for and not yet taken by the game.
core::Preference<std::string> openPurchases{"TestStoreOpenPurchases"};

// A saved list that can't be parsed counts as no open purchases and doesn't stop the store from
// starting.
OpenPurchases LoadOpen() {
    return base::TryFromJson<OpenPurchases>(openPurchases.Get()).value_or(OpenPurchases{});
}

void StoreOpen(const OpenPurchases& open) {
    openPurchases = open.empty() ? std::string() : base::ToJson(open);
}

/// Drawn from the system, never from the game's generator: every match search seeds that again from a short list, and
/// two purchases after the same seed would otherwise be one transaction to the server.
std::string NewTransactionId() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::random_device system;
    std::uniform_int_distribution<size_t> digit(0, digits.size() - 1);
    // "TEST-" and 24 hexadecimal digits, 29 characters in all.
    std::string id = "TEST-";
    for (int i = 0; i < 24; ++i) id += digits[digit(system)];
    return id;
}

void Later(Action action) {
    World::Current().Post(std::move(action));
}

}  // namespace

void TestStore::Initialize(std::vector<Listing> listings, Listener storeListener) {
    listener = std::move(storeListener);
    Later([this, listings = std::move(listings)] {
        if (faults.failsToStart) return Call(listener.onInitializeFailed, std::string("PurchasingUnavailable"));
        for (const Listing& listing : listings) {
            // The price always has two decimals: 4.9 becomes "$4.90".
            products[listing.id] = {.id = listing.id,
                                    .localizedPriceString = fmt::format("${:.2f}", listing.priceInDollars),
                                    .isoCurrencyCode = "USD"};
        }
        // The products are filled in first and the game is told that the store is ready before it
        // is handed any old purchase.
        Call(listener.onInitialized);
        // Those that an earlier run paid for and never took.
        for (const OpenPurchase& open : LoadOpen()) Hand({open.productId, open.receipt});
    });
}

// Null for an unknown id, which includes every id until the store has started.
const engine::Store::Product* TestStore::FindProduct(std::string_view id) const {
    const auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
}

void TestStore::InitiatePurchase(const Listing& listing) {
    Later([this, listing] {
        // With no answer set, the sheet asks the player; true buys and false cancels without
        // showing it.
        if (autoAnswer) return *autoAnswer ? Buy(listing) : Cancel(listing.id);
        core::CommonUIManager::Instance->testStoreSheet->ShowView(
            listing, FindProduct(listing.id) ? FindProduct(listing.id)->localizedPriceString : "",
            [this, listing](bool isBought) { isBought ? Buy(listing) : Cancel(listing.id); });
    });
}

void TestStore::Buy(const Listing& listing) {
    // Declined before anything is saved, so nothing is left to hand over at the next start.
    if (faults.isDeclined) return Call(listener.onPurchaseFailed, listing.id, std::string("PaymentDeclined"));
    const OpenPurchase open{listing.id,
                            base::ToJson(TestReceipt{.TransactionID = NewTransactionId(), .productId = listing.id})};
    OpenPurchases all = LoadOpen();
    all.push_back(open);
    // Saved before it is handed over, so that the purchase survives if the game stops during the
    // callback.
    StoreOpen(all);
    // When purchases are kept open, this one stays in the saved list unannounced until the next
    // `Initialize` hands it over.
    if (!faults.keepsPurchasesOpen) Hand({open.productId, open.receipt});
}

void TestStore::Cancel(const std::string& productId) {
    Call(listener.onPurchaseFailed, productId, std::string("UserCancelled"));
}

void TestStore::Hand(const Purchase& purchase) {
    Call(listener.processPurchase, purchase);
    // Taken: the transaction closes.
    OpenPurchases all = LoadOpen();
    // Matched by receipt, not by product, since two purchases of one product may be open together.
    std::erase_if(all, [&](const OpenPurchase& open) { return open.receipt == purchase.receipt; });
    StoreOpen(all);
}

void TestStore::RestoreTransactions(std::function<void(bool isSuccess)> onFinished) {
    // Restoring always reports failure and leaves the open purchases as they are.
    Later([onFinished = std::move(onFinished)] { Call(onFinished, false); });
}

}  // namespace game::services
