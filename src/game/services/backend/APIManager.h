#pragma once

#include "game/Game.h"
#include "game/services/backend/PublisherReports.h"
#include "game/services/store/ProductData.h"

namespace game::services {

/// The plain HTTP calls, as routines for the caller to start.
class APIManager : public Component {
public:
    static inline Ref<APIManager> Instance;

    explicit APIManager(GameObject& object);

    // The publisher's reports. One that is turned down is sent again, at most once for each kind in a run. The
    // payment's two answer `delivered`, at the first reply, whether the server took the report: one that it turned
    // away for now (429) or failed on (5xx), like one that never reached it, is still to go.
    Routine RegisterUserDTS();
    Routine LoginUserDTS();
    Routine PurchaseItemDTS(std::string orderId, ProductData productData, std::function<void(bool)> delivered = {});
    Routine PurchaseItemADM(std::string orderId, std::string productId, std::string price,
                            std::function<void(bool)> delivered = {});

    /// Sets `DataManager::serverTime`, to the device's time if need be, and answers true; false when it was already
    /// set.
    Routine CallGetCurrentTimeAPI(std::function<void(bool)> action);

    Routine DoSetFCMToken(std::string pushToken, std::function<void(bool)> action);
    Routine DoRomoveFacebookId(std::string fbId, std::function<void(bool)> action);

private:
    void Awake() override { Instance = this; }

    const PublisherSettings publisher;
    bool isRegisterAPICalledOnce = false;
    bool isLoginAPICalledOnce = false;
    bool isPurchaseAPICalledOnce = false;
    bool isPurchaseAPICalledOnceADM = false;
};

}  // namespace game::services
