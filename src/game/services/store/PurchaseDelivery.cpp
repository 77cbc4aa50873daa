#include "game/services/store/PurchaseDelivery.h"

#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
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

/// How often a redemption that got no answer is tried again. With the usual patience of a request, the goods arrive
/// well within a quarter of a minute of the server being back.
constexpr double kRetrySeconds = 3;

/// The signed-in account; empty while nobody is.
const std::string& Account() {
    return core::DataManager::Instance->playerData._id;
}

/// The game is neither told to play offline nor has it found its server gone; when it has, the next login delivers.
bool IsOnline() {
    const core::GameManager* game = core::GameManager::Instance;
    return game && game->isConnectedToInternet && !game->isOfflineGame;
}

bool IsOwedNothing(const KeptReceipt& purchase) {
    return purchase.isSaved && purchase.isLogged && purchase.isRelayed && purchase.isReported;
}

}  // namespace

PurchaseDelivery::PurchaseDelivery(GameObject& object, IAPManager& iapManager)
    : Component(object), iapManager(&iapManager) {}

void PurchaseDelivery::OnEnable() {
    VavaduZozududManager::OnGrantSaved.Add(this, &PurchaseDelivery::OnGrantSaved);
}

void PurchaseDelivery::OnDisable() {
    VavaduZozududManager::OnGrantSaved.Remove(this, &PurchaseDelivery::OnGrantSaved);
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

std::optional<KeptReceipt> PurchaseDelivery::Find(const std::string& receipt) const {
    for (KeptReceipt& purchase : Kept()) {
        if (purchase.receipt == receipt) return std::move(purchase);
    }
    return std::nullopt;
}

void PurchaseDelivery::Store(const std::vector<KeptReceipt>& receipts) {
    unsavedPurchases = receipts.empty() ? std::string() : base::ToJson(receipts);
}

// A receipt is told apart by its whole text, not by its transaction id alone: a store that hands out an id twice
// still took two payments.
void PurchaseDelivery::Keep(const KeptReceipt& purchase) {
    KeptReceipts kept = Kept();
    if (std::ranges::any_of(kept, [&](const KeptReceipt& old) { return old.receipt == purchase.receipt; })) return;
    kept.push_back(purchase);
    Store(kept);
}

void PurchaseDelivery::Forget(const std::string& receipt) {
    KeptReceipts kept = Kept();
    std::erase_if(kept, [&](const KeptReceipt& old) { return old.receipt == receipt; });
    Store(kept);
}

void PurchaseDelivery::Change(const std::string& receipt, const std::function<void(KeptReceipt&)>& change) {
    KeptReceipts kept = Kept();
    const auto found = std::ranges::find(kept, receipt, &KeptReceipt::receipt);
    if (found == kept.end()) return;
    change(*found);
    if (IsOwedNothing(*found)) kept.erase(found);
    Store(kept);
}

void PurchaseDelivery::Deliver(std::string receipt, std::string productId) {
    KeptReceipt purchase{.receipt = std::move(receipt), .productId = std::move(productId), .account = Account()};
    if (TransactionIdOf(purchase.receipt).empty()) {
        // Nothing can be redeemed without the transaction, so there is nothing to keep either.
        Log::Error("An unreadable receipt for {}", purchase.productId);
        return iapManager->OnPurchaseRefused(purchase.productId);
    }
    Keep(purchase);
    Queue(purchase.receipt);
}

void PurchaseDelivery::DeliverKept() {
    for (const KeptReceipt& purchase : Kept()) {
        if (purchase.account.empty() || purchase.account == Account()) Queue(purchase.receipt);
    }
}

void PurchaseDelivery::Queue(const std::string& receipt) {
    if (receipt == inHand || std::ranges::find(waiting, receipt) != waiting.end()) return;
    waiting.push_back(receipt);
    if (!delivering.IsRunning()) delivering = StartCoroutine(DeliverInTurn());
}

Routine PurchaseDelivery::DeliverInTurn() {
    while (!waiting.empty()) {
        co_await Until([] { return !Account().empty(); });
        const std::string receipt = waiting.front();
        waiting.pop_front();
        const std::optional<KeptReceipt> purchase = Find(receipt);
        const std::string account = Account();
        // Let go meanwhile, or another account's, which waits for that account's next login.
        if (!purchase || (!purchase->account.empty() && purchase->account != account)) continue;
        if (purchase->isSaved) {
            // The goods are on the server; a run ended before all of the reports were out.
            iapManager->SendReports(receipt, purchase->productId);
            continue;
        }
        inHand = receipt;
        VavaduZozududManager::Instance->RedeemReceipt(receipt,
                                                      Guard([this, receipt, account] { OnRedeemed(receipt, account); }),
                                                      Guard([this, receipt, account](const BackendError& error) {
                                                          OnRedeemFailed(receipt, account, error.code);
                                                      }));
        co_await Until([this] { return inHand.empty(); });
    }
}

Routine PurchaseDelivery::RedeemUnanswered() {
    while (!unanswered.empty()) {
        co_await RealSeconds(kRetrySeconds);
        if (!IsOnline()) continue;
        // Those let go meanwhile, and those of an account that has signed out, which wait for its next login.
        std::erase_if(unanswered, [this](const std::string& receipt) {
            const std::optional<KeptReceipt> purchase = Find(receipt);
            return !purchase || (!purchase->account.empty() && purchase->account != Account());
        });
        for (const std::string& receipt : unanswered) Queue(receipt);
    }
}

void PurchaseDelivery::OnRedeemed(const std::string& receipt, const std::string& account) {
    unanswered.erase(receipt);
    const std::optional<KeptReceipt> purchase = Find(receipt);
    if (purchase) Grant(*purchase, account);
    inHand.clear();
}

void PurchaseDelivery::Grant(const KeptReceipt& purchase, const std::string& account) {
    const std::string& receipt = purchase.receipt;
    // The server has given the transaction to this account.
    Change(receipt, [&](KeptReceipt& kept) {
        if (kept.account.empty()) kept.account = account;
    });
    if (Account() != account) {
        // The player signed out while the answer was on its way, and the record in hand is no longer that account's:
        // the goods wait for its next login, when the server hands the transaction to it again.
        Log::Info("The purchase of {} waits for the account that redeemed it", purchase.productId);
        if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->processView->HideView();
        return;
    }
    iapManager->GrantPurchase(receipt, purchase.productId);
}

void PurchaseDelivery::NoteGranted(const std::string& receipt) {
    Change(receipt, [](KeptReceipt& kept) {
        kept.isGranted = true;
        if (kept.account.empty()) kept.account = Account();
    });
    VavaduZozududManager::Instance->NoteGranted(TransactionIdOf(receipt));
}

void PurchaseDelivery::NoteSent(const std::string& receipt, bool KeptReceipt::*report) {
    Change(receipt, [report](KeptReceipt& kept) { kept.*report = true; });
}

void PurchaseDelivery::OnGrantSaved(const std::string& transactionId) {
    for (const KeptReceipt& purchase : Kept()) {
        if (!purchase.isGranted || TransactionIdOf(purchase.receipt) != transactionId) continue;
        Change(purchase.receipt, [](KeptReceipt& kept) { kept.isSaved = true; });
        iapManager->SendReports(purchase.receipt, purchase.productId);
    }
}

void PurchaseDelivery::OnRedeemFailed(const std::string& receipt, const std::string& account, int errorCode) {
    inHand.clear();
    const std::optional<KeptReceipt> purchase = Find(receipt);
    if (purchase && errorCode == BackendError::kNoAnswer) {
        // The server was not reached, or its answer was lost on the way; it gives the transaction to this account again
        // until a save closes it, so the receipt is simply redeemed again soon. The player hears of it once, and a
        // retry that fails again leaves alone whatever the player is doing meanwhile.
        if (!unanswered.insert(receipt).second) return;
        Log::Warning("The purchase of {} waits for the server", purchase->productId);
        if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->processView->HideView();
        if (account == Account()) iapManager->OnPurchaseKept();
        if (!retrying.IsRunning()) retrying = StartCoroutine(RedeemUnanswered());
        return;
    }
    unanswered.erase(receipt);
    if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->processView->HideView();
    if (!purchase) return;
    switch (errorCode) {
        case BackendError::kReceiptAlreadyGranted:
            if (purchase->isGranted && purchase->account == account) {
                // The goods of this very payment reached the server before the run that granted them ended, so the
                // record that this login read holds them. Only reports may still be owed.
                Change(receipt, [](KeptReceipt& kept) { kept.isSaved = true; });
                iapManager->SendReports(receipt, purchase->productId);
                return;
            }
            // This account saved the goods of another payment under the same transaction id; this one's are owed.
            Log::Error("The purchase of {} was refused as delivered, and its goods were never granted",
                       purchase->productId);
            Change(receipt, [&](KeptReceipt& kept) { kept.account = account; });
            break;
        case BackendError::kReceiptOfAnotherPlayer:
            if (purchase->account.empty()) {
                // Kept by an older build, which did not note whose it was: it may be another account's on this
                // device, and waits for it unannounced.
                Log::Info("The purchase of {} belongs to another account", purchase->productId);
                return;
            }
            // Another account holds this transaction, so it can never be redeemed: the player hears of it once.
            Log::Error("The purchase of {} belongs to another account, and is dropped", purchase->productId);
            Forget(receipt);
            break;
        default:
            // The server refused it for now: kept for this account's next login.
            Log::Error("The purchase of {} could not be redeemed ({})", purchase->productId, errorCode);
            break;
    }
    iapManager->OnPurchaseRefused(purchase->productId);
}

}  // namespace game::services
