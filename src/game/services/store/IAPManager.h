#pragma once

#include <set>

#include "game/Game.h"
#include "game/services/store/Packs.h"
#include "game/services/store/ProductData.h"

namespace game::services {

class PurchaseDelivery;
class Purchaser;

/// The catalogue of store products, and the way to buy one. `PurchaseDelivery` turns a payment into goods.
class IAPManager : public Component {
public:
    // Positions in `products`.
    static constexpr int kFirstGemsIndex = 0;
    static constexpr int kFirstCoinsIndex = 6;
    static constexpr int kRemoveAdsIndex = 12;
    static constexpr int kStarterPackIndex = 13;
    static constexpr int CONTEXTUAL_IAP_START_INDEX = 17;
    static constexpr int CHEST_IAP_START_INDEX = 21;

    static inline Ref<IAPManager> Instance;
    /// With the receipt, and the product unless the catalogue lacks it.
    static inline Event<const std::string&, const ProductData*> OnPurchaseSuccess;
    static inline Event<> OnPurchaseCancel;

    explicit IAPManager(GameObject& object);

    void OnItemPurchase(int index);
    void OnItemPurchase(const std::string& productID);
    void PurchaseItem(const std::string& productId);
    void RestorePurchase();
    /// The same under the busy overlay.
    void OnRestorePurchase();
    /// Takes up the purchases that were paid for but never saved.
    void OnLoginComplete();
    /// Grants a redeemed purchase by the catalogue's last product with that id.
    void GrantPurchase(const std::string& receipt, const std::string& productId);
    /// Sends those reports of a granted purchase that have not gone out yet, as far as its save allows.
    void SendReports(const std::string& paid, const std::string& productId);
    /// Tells the player that the server did not take the payment for the product; nothing is granted.
    void OnPurchaseRefused(const std::string& productId);
    /// Tells the player that the server could not be reached, and that the purchase is kept and will arrive.
    void OnPurchaseKept() const;

    /// Null when there is none.
    const ProductData* GetProductData(std::string_view productId) const;
    const ProductData* GetProductData(ProductType productType) const;
    /// The last position with the product's id, or 0.
    int GetIndex(const ProductData& product) const;
    /// The smallest pack that brings the player's balance up to `requiredCurrency`, or else the largest in the shop.
    const ProductData& GetAppropriateContextualOffer(int requiredCurrency, core::CurrencyType currencyType) const;

    /// Copies the configuration's values into the catalogue.
    void OnZarideDataReceived();

    // Each does nothing when the player holds any card of the item. None saves the record.
    void OnRemoveAdsPurchaseComplete() const;
    static void OnLimitedOfferPuckPurchaseComplete(int id);
    static void OnStartPackPurchaseSuccess(int id);

    static void RaisePurchaseSuccess(const std::string& receipt, const ProductData* productData) {
        OnPurchaseSuccess.Raise(receipt, productData);
    }
    static void RaisePurchaseCancel() { OnPurchaseCancel.Raise(); }

    void LogEvent_ShopCurrency(bool isSuccess) const;
    static void LogEvent_RemoveAds();

    std::vector<ProductData> products;
    std::vector<ZarideIAPData> IAPItems;
    std::vector<ContextualIAPData> contextualIAPPack;
    StarterPack starterPack;
    NoAdsPack noAdsPack;
    /// Purchases are not reported.
    bool isTest = false;
    bool isRestore = false;
    /// The position of the product being bought or granted.
    int currentIndex = 0;
    /// The receipt of the purchase being granted.
    std::string receipt;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStoreSuccess(const std::string& receipt, const ProductData* product);
    void OnStoreCancel();
    Routine RestoreWhenSignedIn(std::string productId);
    void OnPurchaseComplete();
    void OnRestoreComplete();
    Routine Relay(std::string paid, ProductData product);
    Routine ReportPayment(std::string paid, ProductData product);

    std::vector<ZarideIAPData> chestIAPItems;
    Ref<Purchaser> purchaser;
    Ref<PurchaseDelivery> delivery;
    /// The receipts whose payment relay ("#relay") or payment report ("#report") awaits its answer.
    std::set<std::string> reportsOnTheWay;
};

}  // namespace game::services
