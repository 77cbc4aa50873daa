#pragma once

#include <set>

#include "game/Game.h"
#include "game/core/data/Preference.h"

namespace game::services {

class IAPManager;

/// A payment whose goods are not yet on the server, or whose reports have not all gone out.
struct KeptReceipt {
    std::string receipt;
    std::string productId;
    /// The account that the goods are for. Empty until one is known, and in receipts kept by older builds, which go to
    /// whichever account can redeem them.
    std::string account;
    /// The goods are in that account's record.
    bool isGranted = false;
    /// A save that holds the goods is on the server.
    bool isSaved = false;
    // The reports, each sent once: the analytics and attribution events, the payment relay, the payment report.
    bool isLogged = false;
    bool isRelayed = false;
    bool isReported = false;
};
BOOST_DESCRIBE_STRUCT(KeptReceipt, (),
                      (receipt, productId, account, isGranted, isSaved, isLogged, isRelayed, isReported))

/// Turns a payment into goods exactly once, and reports it exactly once. The store forgets a purchase as soon as it
/// has reported it, so every receipt is kept on the device until the save that holds its goods is on the server and
/// its reports are out; a run that ends before then leaves it to its account's next login, when the server's answer
/// to the redemption tells whether the goods are still owed. A redemption that the server never answered is tried
/// again every few seconds while the game counts as online, so that the goods arrive soon after the server is back.
class PurchaseDelivery : public Component {
public:
    PurchaseDelivery(GameObject& object, IAPManager& iapManager);

    /// The first thing done with a payment. Grants one when the player is signed in, and then the next.
    void Deliver(std::string receipt, std::string productId);
    /// Delivers every receipt of the signed-in account that an earlier login left unsaved or unreported. Call it when a
    /// login completes.
    void DeliverKept();
    /// The goods of the receipt are in the record now; the next save to succeed holds them.
    void NoteGranted(const std::string& receipt);
    /// One of the receipt's reports has gone out: `report` is one of the flags of `KeptReceipt`.
    void NoteSent(const std::string& receipt, bool KeptReceipt::*report);

    std::vector<KeptReceipt> Kept() const;
    std::optional<KeptReceipt> Find(const std::string& receipt) const;
    /// The receipt's `TransactionID`; empty when it has none or cannot be read.
    static std::string TransactionIdOf(const std::string& receipt);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine DeliverInTurn();
    void Queue(const std::string& receipt);
    void OnRedeemed(const std::string& receipt, const std::string& account);
    /// Grants a receipt that the server has just given to `account`, unless that account is no longer signed in.
    void Grant(const KeptReceipt& purchase, const std::string& account);
    void OnRedeemFailed(const std::string& receipt, const std::string& account, int errorCode);
    /// Keeps redeeming the receipts that the server did not answer, one at a time, until none is left.
    Routine RedeemUnanswered();
    void OnGrantSaved(const std::string& transactionId);
    /// Applies `change` to the receipt's entry and lets it go once nothing is owed on it any more.
    void Change(const std::string& receipt, const std::function<void(KeptReceipt&)>& change);
    void Keep(const KeptReceipt& purchase);
    void Forget(const std::string& receipt);
    void Store(const std::vector<KeptReceipt>& receipts);

    Ref<IAPManager> iapManager;
    core::Preference<std::string> unsavedPurchases{"UnsavedPurchases"};
    /// Receipts in the order they are redeemed.
    std::deque<std::string> waiting;
    /// The receipt being redeemed, until its redemption has been answered and its grant made.
    std::string inHand;
    RoutineHandle delivering;
    /// The receipts whose last redemption in this run got no answer from the server. Each is told of once.
    std::set<std::string> unanswered;
    RoutineHandle retrying;
};

}  // namespace game::services
