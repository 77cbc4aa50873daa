#pragma once

#include "game/economy/premium/BaseShopChest.h"

namespace game::economy {

class PremiumChestManager : public Component {
public:
    static inline Ref<PremiumChestManager> Instance;

    explicit PremiumChestManager(GameObject& object);

    /// Null when no chest is sold under that id.
    const BaseShopChest* FindChest(std::string_view productID) const;
    const BaseShopChest& GetChest(ShopChestType type) const;
    /// Opens the chest that is sold under that id, if there is one.
    void OnPurchaseChestIAP(std::string_view productID, const RewardList& rewards) const;

    bool isOn = true;
    /// In the order of the configuration's recipes.
    std::vector<BaseShopChest> shopChests;

private:
    void Awake() override { Instance = this; }
};

struct PremiumChestServerData {
    void SetPremiumChestServerData(PremiumChestManager& manager) const;

    bool isOn = false;
    std::vector<ShopChestRewardGenerationData> chestRewardGenerationData;
};
BOOST_DESCRIBE_STRUCT(PremiumChestServerData, (), (isOn, chestRewardGenerationData))

}  // namespace game::economy
