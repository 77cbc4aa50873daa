#include <gmock/gmock.h>

#include "base/Strings.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/MainView.h"
#include "game/shop/tab/ShopView.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::economy {
namespace {

core::DataManager& Data() {
    return *core::DataManager::Instance;
}

int Gems() {
    return Data().zaridePlayerData.gems;
}

class DailyDealsTest : public testing::Test {
protected:
    void SetUp() override {
        support::SkipFirstTimeGuidance();
        player.TapWhenReady("buttonGuest");
        AwaitHome();
    }

    void AwaitHome() {
        support::AwaitHome(player);
        Data().zaridePlayerData.gems = 5000;
    }

    /// The panel on the shop's page, which made its deals when the menu opened. `reread` makes it read them again from
    /// what is stored now.
    DailyDeals& Open(bool reread = false) {
        shop::ShopView& shop = *core::UIManager::Instance->panelMainView->panelShopView;
        DailyDeals& panel = *shop.panelDailyDealView;
        if (reread) {
            panel.gameObject.SetActive(false);
            panel.ResetAllData();
            panel.isDealGenerated = false;
            panel.gameObject.SetActive(true);
        }
        player.TapWhenReady("tabShop");
        shop.ShowSpecialDeal(shop::ShopView::kDailyDealEntry);
        player.WaitUntil([&] { return panel.isDealGenerated; }, "the deals");
        player.Wait(1.1);
        return panel;
    }

    /// The stored deals without their time.
    static std::string Stored() {
        const std::string text = Data().DailyDeal;
        return text.substr(0, text.rfind('='));
    }

    /// Moves the server's clock to a few seconds before the next renewal, as a stay in the background does.
    void UpToTheRenewal() {
        const DateTime now = Data().serverDateTime;
        Data().serverDateTime = *Data().serverDailyDeal.RenewalAfter(now) - std::chrono::seconds(5);
        player.Wait(1.1);
    }

    /// The puck sets on offer.
    static std::vector<std::string> Pucks() {
        return base::Split(base::Split(std::string(Data().DailyDeal), '=').at(1), '$');
    }

    void Buy(int card) {
        player.Tap(fmt::format("buttonBuyDeal#{}", card));
        player.Wait(0.3);
    }

    support::Player player;
};

TEST_F(DailyDealsTest, ThreeDealsSurviveARestartRiseInPriceAndSellOut) {
    DailyDeals& panel = Open();
    EXPECT_TRUE(panel.isNewDeal);
    const std::string drawn = Stored();
    EXPECT_EQ(std::ranges::count(drawn, '@'), 3) << drawn;

    // The starting striker is the only one owned, so it is drawn, and as the cheapest it shows first.
    ASSERT_THAT(drawn, testing::StartsWith("0@0*100"));
    std::vector<int> paid;
    for (int card = 0; card < 3; ++card) {
        const int before = Gems();
        Buy(0);
        paid.push_back(before - Gems());
    }
    const auto& prices = Data().serverDailyDeal;
    EXPECT_THAT(paid, testing::ElementsAre(prices.strikerUpgrade[0], prices.strikerUpgrade[0] + prices.priceToAdd[0],
                                           prices.strikerUpgrade[0] + 2 * prices.priceToAdd[0]));
    EXPECT_THAT(Stored(), testing::StartsWith("0@3*100"));

    player.Restart();
    AwaitHome();
    DailyDeals& restored = Open();
    EXPECT_FALSE(restored.isNewDeal);
    EXPECT_EQ(Stored(), "0@3*100" + drawn.substr(7));

    // A deal at its limit says so and takes nothing.
    Data().DailyDeal = "0@4*4=" + std::string(Data().DailyDeal).substr(Data().DailyDeal.Get().find('=') + 1);
    restored.ResetAllData();
    restored.gameObject.SetActive(false);
    restored.gameObject.SetActive(true);
    player.Wait(1.1);
    const int before = Gems();
    Buy(0);
    EXPECT_TRUE(player.Reads("You can not purchase this card anymore"));
    EXPECT_EQ(Gems(), before);
}

TEST_F(DailyDealsTest, ABoughtPuckSetMakesRoomForAnotherDeal) {
    // Three of the sixteen cards that unlock the set are held already, and only the other thirteen are paid for.
    InventoryManager::Instance->FindOrAddPuck(2)->AddCards(3);
    Data().DailyDeal = "0@0*100=2@0$3@0=" + FormatDate(Data().serverDateTime);
    DailyDeals& panel = Open(true);
    ASSERT_FALSE(panel.isNewDeal);
    ASSERT_EQ(Stored(), "0@0*100=2@0$3@0");
    // The cheaper puck set shows second, after the striker card.
    const int before = Gems();
    Buy(1);
    player.Wait(1);
    EXPECT_EQ(before - Gems(), Data().serverDailyDeal.puckLocked[0] * 13);
    const auto puck = InventoryManager::Instance->FindPuck(2);
    EXPECT_TRUE(puck->IsUnlocked());
    EXPECT_EQ(puck->numberOfPuckCards, 3 + 16) << "the whole unlock is given";
    const std::string after = Stored();
    EXPECT_EQ(std::ranges::count(after, '@'), 3) << after;
    EXPECT_THAT(Pucks(), testing::AllOf(testing::Contains("3@0"), testing::Not(testing::Contains("2@0")))) << after;
}

TEST_F(DailyDealsTest, DealsRenewOncePerSlotInTheMenuInTheBackgroundAndWhileClosed) {
    Open();
    const auto renewals = [] { return std::string(Data().DailyDeal).substr(Data().DailyDeal.Get().rfind('=') + 1); };
    std::vector<std::string> times{renewals()};

    // In the menu: the tick meets the renewal.
    UpToTheRenewal();
    EXPECT_EQ(renewals(), times.back());
    player.Wait(6);
    times.push_back(renewals());
    EXPECT_NE(times[1], times[0]);
    player.Wait(5);
    EXPECT_EQ(renewals(), times[1]) << "once a slot";

    // Away past the next renewal and a long way beyond: one renewal on return.
    UpToTheRenewal();
    Data().serverDateTime += std::chrono::hours(5);
    player.Wait(2);
    times.push_back(renewals());
    EXPECT_NE(times[2], times[1]);
    player.Wait(2);
    EXPECT_EQ(renewals(), times[2]);

    // Closed over a renewal: the deals are drawn anew when the panel opens.
    const std::string stored = Data().DailyDeal;
    Data().DailyDeal = stored.substr(0, stored.rfind('=') + 1) + "01-01-2020 09:00:00";
    player.Restart();
    AwaitHome();
    EXPECT_TRUE(Open().isNewDeal);
}

}  // namespace
}  // namespace game::economy
