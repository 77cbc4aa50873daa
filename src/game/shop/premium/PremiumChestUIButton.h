/*
 * Ties a chest type, fixed at construction, to the face that draws it and the two buttons that act
 * on it.
 */
#pragma once

#include "game/economy/chests/ShopChestType.h"
#include "game/shop/premium/PremiumChestFace.h"

namespace game::shop {

class PremiumChestUIButton : public Component {
public:
    static constexpr auto kLayout = "shop/PremiumChestUIButton";

    PremiumChestUIButton(GameObject& object, economy::ShopChestType type);

private:
    // Drawn on enabling, so a tile that is switched off and on again picks up changed chest data.
    void OnEnable() override { face.Show(Chest()); }
    void OnButtonClick() const;
    void OnInfoButtonClick() const;
    const economy::BaseShopChest& Chest() const;

    PremiumChestFace face{gameObject, Find("textChestType"), Find("buttonBuyChest")};
    economy::ShopChestType myShopChestType;
};

}  // namespace game::shop
