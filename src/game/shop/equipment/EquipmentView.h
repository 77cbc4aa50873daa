#pragma once

#include "game/core/views/BaseView.h"

namespace game::core {
class PopUpAnimation;
}

namespace game::shop {

class ShopItem;

/// The menu tab with a card for every striker and puck set that the player owns or can unlock.
class EquipmentView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/EquipmentView";

    /// Its popup goes under `popupParent`, since a page clips what it holds.
    EquipmentView(GameObject& object, GameObject& popupParent);

    /// Each refreshes the cards of its kind and adds those that are missing.
    void UpdateStrikerShopItems();
    void UpdatePuckShopItems();

    // For developers: equip an item whether it is unlocked or not.
    static void OnStrikerSelect(int index);
    static void OnCoinSelect(int index);

    static void FireEvent_CardPurchase(std::string_view cardState, std::string_view cardType, std::string_view rarity);

    void HideStrikerInfoPanel();

private:
    using Cards = std::vector<Ref<ShopItem>>;

    void OnEnable() override;
    void OnDisable() override;

    /// Each refreshes, then puts the owned items' cards first, in the inventory's order.
    void UpdateStrikerPanel();
    void UpdatePucksPanel();
    void ClearNewMarks() const;
    void OnPageChange(int page);
    void BindToggle(std::string_view name, bool isStrikers);
    void OnTogglePanel(bool isStrikers);
    void OnButtonClick_Info();

    Widget strikerPanel{Find("strikerPanel")};
    Widget pucksPanel{Find("pucksPanel")};
    Widget strikersShopItemParent{Find("strikerItems")};
    Widget pucksShopItemParent{Find("puckItems")};
    Ref<GameObject> popupParent;
    Ref<core::PopUpAnimation> strikerInfoPanel;
    Cards strikerItems;
    Cards puckItems;
    bool isInView = false;
};

}  // namespace game::shop
