/*
 * Declares the puck version of a ShopItem card: the base class wires the select and buy buttons
 * and calls UpdateShopItem from Init, while the overrides here supply the puck sprites and the
 * reactions to presses.
 */
#pragma once

#include "game/economy/catalogue/PucksData.h"
#include "game/shop/equipment/ShopItem.h"

namespace game::shop {

class PuckShopItem : public ShopItem {
public:
    static constexpr auto kLayout = "shop/PuckShopItem";

    explicit PuckShopItem(GameObject& object) : ShopItem(object) {}

    void UpdateShopItem() override;
    void OnSelect() override;
    void ClearNewMark() override;
    /// Shows the set outside the tab.
    void SetInfoData(const economy::PuckInfo& info);

private:
    const std::vector<Sprite>& Sprites() const override;
    void OnBuyButtonClick() override;
    void OnAdd() override;
    void OnEquipAnyway() override;

    int GetLockedCardPrice() const;
};

}  // namespace game::shop
