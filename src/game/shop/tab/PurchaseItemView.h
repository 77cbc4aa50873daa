#pragma once

#include "game/shop/tab/PackFace.h"

namespace game::shop {

/// The tile of a coin or gem pack.
class PurchaseItemView : public Component {
public:
    static constexpr auto kLayout = "shop/PurchaseItemView";

    PurchaseItemView(GameObject& object, int productIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetData();

    PackFace face{gameObject, Find("buttonBuyPack")};
    int productIndex;
};

}  // namespace game::shop
