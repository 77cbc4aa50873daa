#pragma once

#include "game/economy/offers/LimitedTimeOfferServerData.h"

namespace game::economy {

/// Up to two items that the store sells until a fixed time.
class LimitedTimeOfferManager : public Component {
public:
    static inline Ref<LimitedTimeOfferManager> Instance;
    static inline Event<bool> onOfferStateChange;
    /// An offered item has been granted.
    static inline Event<> onOfferRefresh;

    explicit LimitedTimeOfferManager(GameObject& object);

    /// An end time that cannot be read turns the offer off.
    void SetLimitedTimeOfferServerData(LimitedTimeOfferServerData record);
    /// Brings the offer's panel and button back, if it is on.
    void OnServerDataAquired() const;

    std::vector<OfferInfo> ActiveOffers() const;
    /// Whether some offer's id is not that of a striker the player holds cards of.
    bool CanBuyStrikers() const;
    /// Any card of the item counts.
    static bool IsEquipmentBought(int id, EquipmentType type);
    /// Grants the item that is sold under the product id, unless the player has it. The caller saves.
    void OnOfferPurchaseSuccessful(std::string_view id, bool isRestore) const;

    static void RaiseOnOfferStateChange(bool state) { onOfferStateChange.Raise(state); }

    bool isOn = true;
    DateTime offerEndTime;
    /// Where the last purchase began: "SHOP" or "HOME".
    std::string callFrom;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override { onOfferStateChange.RemoveAll(this); }
    void LogPurchase(const OfferInfo& offer) const;

    LimitedTimeOfferServerData limitedTimeOfferServerData;
};

}  // namespace game::economy
