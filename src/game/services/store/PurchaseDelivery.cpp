#include "game/services/store/PurchaseDelivery.h"

#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/store/IAPManager.h"

namespace game::services {
namespace {

struct Receipt {
    std::string TransactionID;
};
BOOST_DESCRIBE_STRUCT(Receipt, (), (TransactionID))

using KeptReceipts = std::vector<KeptReceipt>;

}  // namespace

PurchaseDelivery::PurchaseDelivery(GameObject& object, IAPManager& iapManager)
    : Component(object), iapManager(&iapManager) {}

void PurchaseDelivery::OnEnable() {
    VavaduZozududManager::OnGrantSaved.Add(this, &PurchaseDelivery::Forget);
}

void PurchaseDelivery::OnDisable() {
    VavaduZozududManager::OnGrantSaved.Remove(this, &PurchaseDelivery::Forget);
}

std::string PurchaseDelivery::TransactionIdOf(const std::string& receipt) {
    const std::optional<Receipt> read = base::TryFromJson<Receipt>(receipt);
    return read ? read->TransactionID : "";
}

std::vector<KeptReceipt> PurchaseDelivery::Kept() const {
    const std::string stored = unsavedPurchases.Get();
    if (stored.empty()) return {};
    // Each is read on its own, so that a damaged one costs nobody else's.
    const auto entries = base::TryFromJson<std::vector<base::RawJson>>(stored);
    KeptReceipts kept;
    size_t unreadable = entries ? 0 : 1;
    for (const base::RawJson& entry : entries.value_or(std::vector<base::RawJson>{})) {
        // Without its transaction a receipt can never be redeemed, and is never kept so.
        auto receipt = base::TryFromJson<KeptReceipt>(entry.text);
        if (receipt && !TransactionIdOf(receipt->receipt).empty()) {
            kept.push_back(std::move(*receipt));
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0) Log::Warning("The kept receipts cannot all be read; {} read", kept.size());
    return kept;
}

void PurchaseDelivery::Store(const std::vector<KeptReceipt>& receipts) {
    unsavedPurchases = receipts.empty() ? std::string() : base::ToJson(receipts);
}

void PurchaseDelivery::Keep(const KeptReceipt& purchase) {
    KeptReceipts kept = Kept();
    const std::string id = TransactionIdOf(purchase.receipt);
    if (std::ranges::any_of(kept, [&](const KeptReceipt& old) { return TransactionIdOf(old.receipt) == id; })) return;
    kept.push_back(purchase);
    Store(kept);
}

void PurchaseDelivery::Forget(const std::string& transactionId) {
    KeptReceipts kept = Kept();
    std::erase_if(kept, [&](const KeptReceipt& old) { return TransactionIdOf(old.receipt) == transactionId; });
    Store(kept);
}

void PurchaseDelivery::Deliver(std::string receipt, std::string productId) {
    KeptReceipt purchase{std::move(receipt), std::move(productId)};
    if (TransactionIdOf(purchase.receipt).empty()) {
        // Nothing can be redeemed without the transaction, so there is nothing to keep either.
        Log::Error("An unreadable receipt for {}", purchase.productId);
        core::CommonUIManager::Instance->processView->HideView();
        iapManager->LogEvent_ShopCurrency(false);
        return core::ShowMessage("Server Error", "Something went wrong");
    }
    Keep(purchase);
    waiting.push_back(std::move(purchase));
    if (!delivering.IsRunning()) delivering = StartCoroutine(DeliverInTurn());
}

void PurchaseDelivery::DeliverKept() {
    for (KeptReceipt& purchase : Kept()) {
        const std::string id = TransactionIdOf(purchase.receipt);
        const auto isSame = [&](const KeptReceipt& other) { return TransactionIdOf(other.receipt) == id; };
        if (id == inHand || std::ranges::any_of(waiting, isSame)) continue;
        waiting.push_back(std::move(purchase));
    }
    if (!waiting.empty() && !delivering.IsRunning()) delivering = StartCoroutine(DeliverInTurn());
}

Routine PurchaseDelivery::DeliverInTurn() {
    while (!waiting.empty()) {
        co_await Until([] { return !core::DataManager::Instance->playerData._id.empty(); });
        const KeptReceipt purchase = waiting.front();
        waiting.pop_front();
        inHand = TransactionIdOf(purchase.receipt);
        VavaduZozududManager::Instance->RedeemReceipt(
            purchase.receipt, Guard([this, purchase] { OnRedeemed(purchase); }),
            Guard([this, purchase](const BackendError& error) { OnRedeemFailed(purchase, error.code); }));
        co_await Until([this] { return inHand.empty(); });
    }
}

void PurchaseDelivery::OnRedeemed(const KeptReceipt& purchase) {
    iapManager->GrantPurchase(purchase.receipt, purchase.productId);
    inHand.clear();
}

void PurchaseDelivery::NoteGranted() {
    if (!inHand.empty()) VavaduZozududManager::Instance->NoteGranted(inHand);
}

void PurchaseDelivery::OnRedeemFailed(const KeptReceipt& purchase, int errorCode) {
    const std::string transactionId = std::exchange(inHand, {});
    core::CommonUIManager::Instance->processView->HideView();
    if (errorCode == BackendError::kReceiptAlreadyGranted) {
        // The goods reached the server before the run that granted them ended.
        return Forget(transactionId);
    }
    if (errorCode == BackendError::kReceiptOfAnotherPlayer) {
        // Bought by another account on this device: it stays kept for that account's next login, and is no fault of
        // this player's.
        Log::Info("The purchase of {} belongs to another account", purchase.productId);
        return;
    }
    // Kept for the next login: the server may be back by then, or the receipt's owner signed in again.
    Log::Error("The purchase of {} could not be redeemed ({})", purchase.productId, errorCode);
    iapManager->LogEvent_ShopCurrency(false);
    core::ShowMessage("Server Error", "Something went wrong");
}

}  // namespace game::services
