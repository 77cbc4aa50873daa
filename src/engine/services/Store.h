#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// In-app purchases. Every product is consumable. The listener is called in a later frame, and a purchase takes as
/// long as the player likes.
class Store {
public:
    struct Listing {
        std::string id;
        /// For a store that keeps no price list or titles of its own.
        float priceInDollars = 0;
        std::string title;
        std::string picture;
    };
    struct Product {
        std::string id;
        /// With the currency's sign first.
        std::string localizedPriceString;
        std::string isoCurrencyCode;
        bool availableToPurchase = true;
    };
    struct Purchase {
        std::string productId;
        /// JSON with a unique "TransactionID".
        std::string receipt;
    };
    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(const std::string& reason)> onInitializeFailed;
        /// The transaction closes when this returns. One that an earlier run left open comes after `onInitialized`.
        std::function<void(const Purchase&)> processPurchase;
        /// A cancel by the player is a failure too.
        std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<Listing> listings, Listener listener) = 0;
    /// Null for a product that the store does not know.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    /// The listing is the product as the game describes it at this moment.
    virtual void InitiatePurchase(const Listing& listing) = 0;

    /// Only Apple's platforms restore purchases on request.
    virtual bool CanRestore() const = 0;
    /// Sends the earlier purchases through `processPurchase`, then answers.
    virtual void RestoreTransactions(std::function<void(bool isSuccess)> onFinished) = 0;
};

}  // namespace engine
