#pragma once

#include <map>

#include "engine/services/Store.h"

namespace game::services {

/// The store of a build without a real one. It sells the game's own catalogue at the game's dollar prices, asks on a
/// sheet that says that no money is charged, and writes receipts with a unique "TransactionID". A purchase stays open
/// on the device until the game has taken it, so a run that ends in between hands it over after the next start.
class TestStore final : public engine::Store {
public:
    /// For tests: each can be set at any time.
    struct Faults {
        bool failsToStart = false;
        bool isDeclined = false;
        /// Takes the money and never tells the game, as when it ends at that moment.
        bool keepsPurchasesOpen = false;
    };

    void Initialize(std::vector<Listing> listings, Listener listener) override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const Listing& listing) override;
    /// Purchases are consumed as they are made, so there is nothing to restore.
    bool CanRestore() const override { return false; }
    void RestoreTransactions(std::function<void(bool isSuccess)> onFinished) override;

    /// What the sheet's buttons do; tests press them.
    void Buy(const Listing& listing);
    void Cancel(const std::string& productId);

    Faults faults;
    /// Answers every purchase at once, without the sheet: true buys and false cancels.
    std::optional<bool> autoAnswer;

private:
    void Hand(const Purchase& purchase);

    std::map<std::string, Product, std::less<>> products;
    Listener listener;
};

}  // namespace game::services
