#pragma once

#include "game/Game.h"
#include "game/core/data/Preference.h"

namespace game::services {

class IAPManager;

/// A payment whose goods are not yet on the server.
struct KeptReceipt {
    std::string receipt;
    std::string productId;
};
BOOST_DESCRIBE_STRUCT(KeptReceipt, (), (receipt, productId))

/// Turns a payment into goods exactly once. The store forgets a purchase as soon as it has reported it, so every
/// receipt is kept on the device until the save that holds its goods is on the server; a run that ends before then
/// leaves it to the next login, when the server's answer to the redemption tells whether the goods are still owed.
class PurchaseDelivery : public Component {
public:
    PurchaseDelivery(GameObject& object, IAPManager& iapManager);

    /// The first thing done with a payment. Grants one when the player is signed in, and then the next.
    void Deliver(std::string receipt, std::string productId);
    /// Delivers every receipt that an earlier login left unsaved. Call it when a login completes.
    void DeliverKept();
    /// The goods of the receipt being granted are in the record now; the next save to succeed lets it go.
    void NoteGranted();

    std::vector<KeptReceipt> Kept() const;
    /// The receipt's `TransactionID`; empty when it has none or cannot be read.
    static std::string TransactionIdOf(const std::string& receipt);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine DeliverInTurn();
    void OnRedeemed(const KeptReceipt& purchase);
    void OnRedeemFailed(const KeptReceipt& purchase, int errorCode);
    void Keep(const KeptReceipt& purchase);
    void Forget(const std::string& transactionId);
    void Store(const std::vector<KeptReceipt>& receipts);

    Ref<IAPManager> iapManager;
    core::Preference<std::string> unsavedPurchases{"UnsavedPurchases"};
    std::deque<KeptReceipt> waiting;
    /// The transaction being granted, until its redemption has been answered and its grant made.
    std::string inHand;
    RoutineHandle delivering;
};

}  // namespace game::services
