#pragma once

#include "game/economy/deals/DealsOfTheDay.h"

namespace game::shop {
class DailyDealPopupView;
class MoveAnimation;
}  // namespace game::shop

namespace game::economy {

class BaseDailyDeal;

/// The shop's panel of daily deals. It keeps them, renews them and stores them, for its own cards and the popup's.
class DailyDeals : public Component {
public:
    static constexpr auto kLayout = "economy/DailyDeals";

    explicit DailyDeals(GameObject& object);

    /// Null outside the menu.
    static DailyDeals* OfMenu();

    /// Redraws every card, and replaces the deals whose puck set has been unlocked.
    void RefreshCards();
    /// The striker has been unlocked, so its deal now sells cards.
    void SetUnlockedStrikerData(int strikerId);
    /// Forgets the deals, for a change of account. The caller clears the stored text.
    void ResetAllData();
    void ShowPopup() const;

    void PurchaseStrikerCard(const Deal& deal, bool islocked);
    static void LogUpgradeEvent(RarityType rarity, int price);
    static void LogPurchaseEvent(std::string_view cardType, RarityType rarity);

    Text textTimer{Find("textDealTimer")};
    /// The deals were drawn anew, not restored, when the panel last opened.
    bool isNewDeal = false;
    bool isDealGenerated = false;
    /// The panel has had the server's time since it last opened, and counts down.
    bool isInit = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Init();
    /// For good, until the panel opens again.
    void Hide();
    void OnTimeTick();
    void RefreshDealData();
    void GenerateDeal();
    void PurchasePuckCard(const Deal& deal);
    void ArrangeDeals();
    void DestroyCards();
    void Store() const;

    DealsOfTheDay dealsOfTheDay;
    std::vector<Ref<BaseDailyDeal>> cards;
    Widget parent{Find("dealCards")};
    Ref<shop::MoveAnimation> cardUpgradeAnimation;
};

}  // namespace game::economy
