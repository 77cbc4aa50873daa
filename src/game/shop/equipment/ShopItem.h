#pragma once

#include "game/Game.h"
#include "game/economy/catalogue/BaseItemInfo.h"
#include "game/shop/equipment/CardProgress.h"

namespace game::shop {

/// A card of the equipment tab. It keeps only its item's id, and looks the rest up whenever it refreshes.
class ShopItem : public Component {
public:
    virtual void Init(const economy::BaseItemInfo& info);
    virtual void UpdateShopItem() = 0;
    virtual void OnSelect() = 0;
    /// The badge stays until the next refresh.
    virtual void ClearNewMark() = 0;
    int Id() const { return itemId; }

protected:
    explicit ShopItem(GameObject& object);

    void SetItem(const economy::BaseItemInfo& info);
    /// The card as a picture of its item, with nothing to press.
    void MakeShowcase();
    void ShowLocked(const std::vector<int>& chestIds);
    void ShowUnlocked(bool isNew, bool isEquipped);
    void ShowPrice(std::string_view price, std::string_view icon = "icons/gem");
    /// Offers gems to a player who has too few.
    static bool HasGems(int price, std::string_view place);
    void PayGems(int price, std::string_view cardState, std::string_view cardType) const;

    CardProgress progress{gameObject};
    Button buyButton{Find("buttonBuy")};
    economy::RarityType rarity = economy::RarityType::STANDARD;

private:
    /// The layout's `badge` takes these by number.
    enum class Badge { None, Using, New };

    void SetBadge(Badge badge) const;
    virtual const std::vector<Sprite>& Sprites() const = 0;
    virtual void OnBuyButtonClick() = 0;
    // For developers.
    virtual void OnAdd() = 0;
    virtual void OnEquipAnyway() = 0;

    Widget face{Find("cardFace")};
    Text itemName{Find("itemName")};
    Image itemImage{Find("itemImage")};
    Text availibityText{Find("availibityText")};
    Button selectButton{Find("buttonSelect")};
    int itemId = 0;
};

}  // namespace game::shop
