#pragma once

#include "engine/services/Store.h"
#include "game/Game.h"

namespace game::services {

class IAPManager;

/// The connection to the store, whose answers it passes on to the purchase manager.
class Purchaser : public Component {
public:
    Purchaser(GameObject& object, IAPManager& iapManager);

    static bool IsInitialized() { return isInitialized; }
    /// Null until the store is ready, and for a product that it does not know.
    static const engine::Store::Product* FindProduct(std::string_view productId);

    void InitializePurchasing();
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

private:
    static inline PerRun<bool> isInitialized;

    void Start() override { InitializePurchasing(); }
    Routine BuyWhenReady(std::string productId);
    void ProcessPurchase(const engine::Store::Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void EndRestore();

    Ref<IAPManager> iapManager;
    /// The store has been asked to start and has not yet answered.
    bool isStarting = false;
};

}  // namespace game::services
