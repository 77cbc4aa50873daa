#pragma once

#include "game/Game.h"

namespace game::economy {
class DailyDeals;
}

namespace game::shop {

class LimitedTimeOfferView;

/// The shop tab: one list of the special deals, the gem packs and the coin packs.
class ShopView : public Component {
public:
    static constexpr auto kLayout = "shop/ShopView";

    // Sections.
    static constexpr int kSpecialDeals = 0;
    static constexpr int kGems = 1;
    static constexpr int kCoins = 2;

    // Entries of the list.
    static constexpr int kTopEntry = 0;
    static constexpr int kLimitedOfferEntry = 2;
    static constexpr int kDailyDealEntry = 3;
    static constexpr int kChestsEntry = 4;
    static constexpr int kGemsEntry = 5;
    static constexpr int kCoinsEntry = 6;

    explicit ShopView(GameObject& object);

    /// Null outside the menu.
    static ShopView* OfMenu();

    void OnSelectViewArea(int index);
    void ShowSpecialDeal(int dealToShow);
    void ShowCoinsItems() { OnSelectViewArea(kCoins); }
    /// Scrolls to the top, where the starter pack is.
    void ShowGemsItems();
    /// Scrolls to the free rewards and opens their popup.
    void ShowFreeRewards();
    /// How far down the list the entry begins. Entries that are switched off take no room.
    float GetPosition(int entry) const;

    /// Whether the starter pack has been offered, and not bought.
    static bool IsStarterPackForSale();
    /// Shows the packs that can be bought only once to a player who has not.
    void InitSpecialPacks() const;
    void HideStarterPack() const { ShowStarterPack(false); }

    static void OnItemPurchase(int productIndex);

    Ref<economy::DailyDeals> panelDailyDealView;
    Ref<LimitedTimeOfferView> panelLimitedTimeOffer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnScrollChange(float position);
    void MarkSection(int index) const;
    void ShowItem(int entry);
    Routine JumpTo(int entry);
    Routine ScrollToTop();
    void ShowStarterPack(bool isShown) const;
    GameObject& AddPackSection(std::string_view title, int firstProduct);

    ScrollView scroller{Find("shopScroller")};
    Widget content{Find("shopList")};
    std::array<Button, 3> sectionButtons{Find("buttonSpecialDeal"), Find("buttonGems"), Find("buttonCoins")};
    Button goIapRestorePurchase{Find("buttonRestorePurchase")};
    Widget goIapStarterPack;
    Widget goIapRemoveAds;
    std::vector<Widget> iapItems;
    RoutineHandle scrolling;
    float trackedPosition = 0;
    /// Off during a jump, whose section is marked already.
    bool canEnableScrollAnimation = true;
};

}  // namespace game::shop
