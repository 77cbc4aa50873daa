#pragma once

#include "game/economy/inventory/StrikerInventoryInfo.h"
#include "game/shop/equipment/ShopItem.h"
#include "game/shop/equipment/StrikerFigures.h"

namespace game::shop {

class StrikerShopItem : public ShopItem {
public:
    static constexpr auto kLayout = "shop/StrikerShopItem";

    explicit StrikerShopItem(GameObject& object);

    /// Destroys the card if its striker is neither owned nor for sale.
    void UpdateShopItem() override;
    void OnSelect() override;
    void ClearNewMark() override;
    /// Shows the striker outside the tab.
    void SetInfoData(const economy::StrikerInfo& info);

private:
    const std::vector<Sprite>& Sprites() const override;
    void OnBuyButtonClick() override;
    void OnAdd() override;
    void OnEquipAnyway() override;

    economy::StrikerInventoryInfo Held() const;
    void UnlockStriker();
    void UpgradeStriker();
    /// A level for coins.
    void OnUpgrade();
    void ShowLevelUp();
    int GetLockedCardPrice() const;
    int GetUpgradablePrice() const;

    StrikerFigures figures{gameObject};
    ClipPlayer upgradeAnimation{Find("upgradeAnimation")};
};

}  // namespace game::shop
