#pragma once

#include "game/economy/inventory/StrikerInventoryInfo.h"
#include "game/economy/rewards/ItemCards.h"
#include "game/shop/equipment/StrikerFigures.h"

namespace game::economy {

class StrikerCards : public ItemCards {
public:
    static constexpr auto kLayout = "economy/StrikerCards";

    explicit StrikerCards(GameObject& object) : ItemCards(object, "striker_card_reward") {}

    void Init(const BaseRewardData& data) override;
    void OnClaim() override;
    void OnUpdateCard() override;

private:
    void UpdateShopItem() override;
    void OnUpgrade();

    shop::StrikerFigures figures{gameObject};
    // Copies of the record around the grant, since a later card of the same chest may change it again.
    std::optional<StrikerInventoryInfo> before;
    std::optional<StrikerInventoryInfo> after;
};

}  // namespace game::economy
