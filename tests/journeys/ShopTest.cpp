/*
 * Buys from the shop, the offers and the free rewards as a player would, by tapping through the
 * real views, and compares the player's record and inventory before and after. Most tests sign in
 * through the ShopTab fixture, open the shop tab and answer the store's sheet with Pay. Where an
 * offer or pack depends on state, the test sets that state first and then has the view rebuilt,
 * since a view already on show may still hold the old one. The short waits let the list scroll or
 * a view finish opening before the next tap.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/screens/menu/MainView.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/free/DailyRewardView.h"
#include "game/shop/free/WatchAdRewardView.h"
#include "game/shop/offers/ContextualOfferPopUp.h"
#include "game/shop/offers/LimitedTimeOfferView.h"
#include "game/shop/tab/ShopView.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::shop {
namespace {

using services::IAPManager;

// Goes through the instance at each call, because a restart replaces the data manager and a
// reference held across it would dangle.
core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

ShopView& Shop() {
    return *core::UIManager::Instance->panelMainView->panelShopView;
}

class ShopTab : public testing::Test {
protected:
    void SetUp() override { support::EnterAsReturningGuest(player); }

    void OpenShop() {
        player.TapWhenReady("tabShop");
        player.Wait(1);
    }

    /// Answers the store's sheet.
    void Pay() {
        player.TapWhenReady("buttonBuy");
        player.WaitUntil([&] { return player.Reads("Purchase Success"); }, "the purchase to be granted");
    }

    support::Player player;
};

// Runs take turns: an odd one offers the day's deals and an even one a premium chest. Each closes onto the home screen.
TEST(StartOfRun, RunsTakeTurnsToOfferTheDaysDealsAndAPremiumChest) {
    support::Player player;
    support::SkipFirstTimeGuidance();
    // Has to be set before the guest signs in, as the run's offer is chosen from whether this
    // count is odd.
    core::DataManager::Instance->UserSession = 1;
    player.TapWhenReady("buttonGuest");
    // The order matters: the first pass runs with session 1 and the second with session 2.
    for (const std::string popup : {"DailyDealPopupView", "PremiumChestInfoPopUp"}) {
        SCOPED_TRACE(popup);
        player.Until(popup);
        // Both popups are checked on each pass, so that the wrong one showing beside the right one
        // is noticed too.
        EXPECT_EQ(player.Sees("DailyDealPopupView"), popup == "DailyDealPopupView");
        EXPECT_EQ(player.Sees("PremiumChestInfoPopUp"), popup == "PremiumChestInfoPopUp");
        player.TapWhenReady(popup + "/buttonClose");
        player.UntilGone(popup);
        player.WaitUntil([&] { return player.CanTap("buttonSettings"); }, "the home screen");
        // A run begins with a new data manager.
        core::DataManager::Instance->UserSession = 2;
        // The guest stays signed in, so the next pass waits for its popup without tapping
        // buttonGuest again.
        player.Restart();
    }
}

TEST_F(ShopTab, AGemPackIsPaidForThroughItsTileAndArrives) {
    OpenShop();
    player.Tap("buttonGems");
    player.Wait(0.6);
    // The button of the section in view cannot be tapped, which is how these tests recognise the
    // marked section.
    EXPECT_FALSE(player.CanTap("buttonGems")) << "the gem section is marked";
    const services::ProductData& pack = IAPManager::Instance->products.at(IAPManager::kFirstGemsIndex);
    EXPECT_EQ(player.TextOf("buttonBuyPack#0"), fmt::format("$ {}", pack.defaultPrice));
    const int before = Record().gems;
    // The first attempt is cancelled, to show that opening the sheet alone neither grants nor
    // announces anything. The second one pays.
    player.Tap("buttonBuyPack#0");
    player.TapWhenReady("buttonCancel");
    player.Wait(1);
    EXPECT_EQ(Record().gems, before);
    EXPECT_FALSE(player.Reads("Purchase Success"));
    player.Tap("buttonBuyPack#0");
    Pay();
    EXPECT_EQ(Record().gems, before + pack.value);
}

TEST_F(ShopTab, TheRemoveAdsPackShowsItsPuckSetAndLeavesTheList) {
    OpenShop();
    const int puckId = IAPManager::Instance->noAdsPack.puckId;
    player.Tap("buttonBuyRemoveAds");
    Pay();
    player.TapWhenReady("buttonOK");
    player.Until("EquipmentRewardView");
    player.Wait(0.5);
    EXPECT_THAT(player.TextOf("EquipmentRewardView/textTitle"), testing::StartsWith("You Got "));
    EXPECT_TRUE(economy::InventoryManager::Instance->FindPuck(puckId));
    player.Tap("buttonCollect");
    player.Wait(0.6);
    EXPECT_FALSE(player.Sees("buttonBuyRemoveAds"));
}

TEST_F(ShopTab, TheLimitedOfferAndAShopChestDeliverAndTheBoughtItemIsCovered) {
    // The shipped offer ends on a fixed day and the server's clock is the real one: the offer is taken as a copy of the
    // shipped document with a later end gives it, whenever this runs.
    economy::LimitedTimeOfferManager& manager = *economy::LimitedTimeOfferManager::Instance;
    auto shipped = core::BuiltInRecord<economy::LimitedTimeOfferServerData>("limitedTimeOfferServerData");
    shipped.offerEndTime = FormatDate(core::DataManager::Instance->serverDateTime + std::chrono::days(1));
    manager.SetLimitedTimeOfferServerData(shipped);
    OpenShop();
    // Switched off first, so that ShowView opens the panel afresh with the offer set above and not
    // with what it held before.
    Shop().panelLimitedTimeOffer->gameObject.SetActive(false);
    Shop().panelLimitedTimeOffer->ShowView();
    Shop().ShowSpecialDeal(ShopView::kLimitedOfferEntry);
    player.Wait(0.6);
    // Copied before the purchase, because its id and type are needed afterwards to ask whether the
    // item counts as bought.
    const economy::OfferInfo offer = economy::LimitedTimeOfferManager::Instance->ActiveOffers().at(0);
    player.Tap("buttonBuyOffer#0");
    Pay();
    player.TapWhenReady("buttonOK");
    player.Wait(0.6);
    EXPECT_TRUE(economy::LimitedTimeOfferManager::IsEquipmentBought(offer.offerId, offer.offerType));
    EXPECT_TRUE(player.Sees("offerSlot#0/ownedCover"));
    EXPECT_FALSE(player.CanTap("buttonBuyOffer#0"));

    Shop().ShowSpecialDeal(ShopView::kChestsEntry);
    player.Wait(0.6);
    player.Tap("buttonBuyChest#0");
    Pay();
    player.TapWhenReady("buttonOK");
    player.Until("RewardsClaimView");
}

TEST_F(ShopTab, TheStarterPackOnceOfferedIsSoldOnceAndLeavesTheList) {
    core::DataManager::Instance->CanShowStarterPack = true;
    OpenShop();
    // The list of special packs is built again here, since the flag set above would not by itself
    // add the pack's entry to a list already built.
    Shop().InitSpecialPacks();
    Shop().ShowSpecialDeal(ShopView::kTopEntry);
    player.Wait(0.6);
    const services::StarterPack& pack = IAPManager::Instance->starterPack;
    const int coins = Record().coins;
    player.Tap("buttonBuyStarterPack");
    Pay();
    player.TapWhenReady("buttonOK");
    player.Wait(0.6);
    EXPECT_EQ(Record().coins, coins + pack.coins);
    EXPECT_TRUE(economy::InventoryManager::Instance->FindStriker(pack.strikerId));
    // The pack's entry goes once it is owned, which is what keeps it from being sold again.
    EXPECT_FALSE(player.Sees("buttonBuyStarterPack"));
}

TEST_F(ShopTab, SectionsAreMarkedAsTheListScrollsAndTheJumpsLandOnTheirEntries) {
    OpenShop();
    ShopView& shop = Shop();
    // The list opens at its top, where the special deals are, so their section starts out marked.
    EXPECT_FALSE(player.CanTap("buttonSpecialDeal"));
    player.Tap("buttonCoins");
    player.Wait(0.6);
    EXPECT_FALSE(player.CanTap("buttonCoins"));
    EXPECT_TRUE(player.CanTap("buttonGems"));
    // Each entry that is switched off gives its room to the ones below.
    const float gems = shop.GetPosition(ShopView::kGemsEntry);
    const float coins = shop.GetPosition(ShopView::kCoinsEntry);
    EXPECT_GT(coins, gems);
    // The purchase is written straight into the record, and InitSpecialPacks then takes the
    // remove-ads entry out of the list.
    Record().iapPacks.isRemoveAdPurchased = true;
    shop.InitSpecialPacks();
    player.Wait(0.2);
    // The entries below move up by the room of the removed one and keep their distance: gems at
    // 900 and coins at 1500 might become 700 and 1300, still 600 apart.
    EXPECT_LT(shop.GetPosition(ShopView::kGemsEntry), gems - 100);
    EXPECT_FLOAT_EQ(shop.GetPosition(ShopView::kCoinsEntry) - shop.GetPosition(ShopView::kGemsEntry), coins - gems);
    player.Tap("buttonSpecialDeal");
    player.Wait(0.6);
    EXPECT_FALSE(player.CanTap("buttonSpecialDeal"));
}

TEST_F(ShopTab, OneGemShortTheSmallestCoveringPackIsOfferedAndSold) {
    // Ten gems against a price of 11 leaves the player one short.
    Record().gems = 10;
    const services::ProductData& expected =
        IAPManager::Instance->GetAppropriateContextualOffer(11, core::CurrencyType::GEMS);
    core::CommonUIManager::Instance->contextualOfferPopUp->ShowView(11, "unlock_striker_equipment",
                                                                    core::CurrencyType::GEMS);
    player.Until("buttonBuyContextualOffer");
    EXPECT_EQ(player.TextOf("ContextualOfferPopUp/textCurrentValue"), std::to_string(expected.value));
    player.Tap("buttonBuyContextualOffer");
    Pay();
    // Buying the pack only adds its gems and does not go on to pay the 11: a pack of 50 would
    // leave 60.
    EXPECT_EQ(Record().gems, 10 + expected.value);
    EXPECT_FALSE(core::CommonUIManager::Instance->contextualOfferPopUp->isLogEvent) << "the result was reported";
}

TEST_F(ShopTab, AnOfferOfOneItemSellsOneAndItsPanelLeavesTheListWhenTimeIsUp) {
    economy::LimitedTimeOfferManager& manager = *economy::LimitedTimeOfferManager::Instance;
    economy::LimitedTimeOfferServerData record;
    record.isOn = true;
    // Counted from the server's time and not the device's, because the offer's end is judged
    // against the server's.
    record.offerEndTime = FormatDate(core::DataManager::Instance->serverDateTime + std::chrono::minutes(3));
    record.offerInfos = {
        {.offerId = 13, .offerPackId = "single", .offerType = economy::EquipmentType::STRIKER, .isActive = true}};
    manager.SetLimitedTimeOfferServerData(record);
    OpenShop();
    LimitedTimeOfferView& panel = *Shop().panelLimitedTimeOffer;
    panel.gameObject.SetActive(false);
    panel.ShowView();
    Shop().ShowSpecialDeal(ShopView::kLimitedOfferEntry);
    player.Wait(1.2);
    // The panel has two slots even for a single offer, so the second one must stay without a buy
    // button.
    EXPECT_EQ(panel.gameObject.FindAll("offerSlot").size(), 2u);
    EXPECT_TRUE(player.CanTap("buttonBuyOffer#0"));
    EXPECT_FALSE(player.Sees("buttonBuyOffer#1")) << "an empty slot is neither priced nor sold";
    // A little over a second of the three minutes has gone, and the text shows whole minutes only,
    // so 2 minutes and some 58 seconds read as 02m.
    EXPECT_EQ(player.TextOf("textEndInTime"), "00d:00h:02m");

    const float gems = Shop().GetPosition(ShopView::kGemsEntry);
    // Moves the clock past the end, as some seconds were used up already. The wait then leaves the
    // panel time for its next look at the clock.
    core::DataManager::Instance->serverDateTime += std::chrono::minutes(3);
    player.Wait(1.2);
    EXPECT_FALSE(panel.gameObject.IsActive());
    EXPECT_FALSE(manager.isOn);
    // The entry's room is given up as well, so the gem section moves up.
    EXPECT_LT(Shop().GetPosition(ShopView::kGemsEntry), gems);
}

TEST_F(ShopTab, WithoutAVideoToShowTheSearchEndsInNoAdsFoundAndClosingEndsItToo) {
    // The network has had nothing since the start, so no video waits already.
    player.App().advertisements.hasFill = false;
    player.Restart();
    // Set again after the restart, so that it holds for the new run whatever the restart has
    // reset.
    player.App().advertisements.hasFill = false;
    support::AwaitHome(player);
    WatchAdRewardView& popup = *core::CommonUIManager::Instance->panelWatchAdRewardView;
    popup.ShowView();
    player.TapWhenReady("buttonWatchAd");
    player.Wait(0.5);
    EXPECT_TRUE(player.Reads("Finding Ad..."));
    // With the half second above, this is past the end of the search, so the message must have
    // changed by now.
    player.Wait(5);
    EXPECT_TRUE(player.Reads("No Ads Found!"));
    EXPECT_FALSE(player.Reads("Finding Ad..."));
    player.TapWhenReady("buttonOK");
    player.Wait(0.6);
    EXPECT_FALSE(popup.gameObject.IsActive());

    // Leaving during the search takes the overlay with it.
    popup.ShowView();
    player.TapWhenReady("buttonWatchAd");
    player.Wait(0.5);
    popup.gameObject.SetActive(false);
    // Longer than a whole search takes, so a search that was still running would have shown its
    // result by the end.
    player.Wait(6);
    EXPECT_FALSE(player.Reads("Finding Ad..."));
    EXPECT_FALSE(player.Reads("No Ads Found!"));
}

TEST_F(ShopTab, AWatchedVideoGivesSixHundredCoins) {
    const int before = Record().coins;
    core::CommonUIManager::Instance->panelWatchAdRewardView->ShowView();
    player.TapWhenReady("buttonWatchAd");
    player.Wait(0.5);
    // The card can be closed only when the video is over, which may take far longer than the usual
    // wait, hence the limit of 60 seconds.
    player.WaitUntil([&] { return player.CanTap("HouseAdCard/buttonClose"); }, "the video to end", 60);
    player.Tap("HouseAdCard/buttonClose");
    player.WaitUntil([&] { return player.Reads("You Got !"); }, "the reward");
    player.Wait(0.6);
    EXPECT_EQ(Record().coins, before + WatchAdRewardView::kRewardCoins);
    EXPECT_FALSE(core::CommonUIManager::Instance->panelWatchAdRewardView->gameObject.IsActive());
}

TEST_F(ShopTab, FreeCoinsAreCollectedFromThePopupAndOnlyTheNextVideoCanBeWatched) {
    const economy::FreeRewardManager& rewards = *economy::FreeRewardManager::Instance;
    // The rest of the test has no meaning unless free coins are ready, so it stops here if they
    // are not.
    ASSERT_TRUE(rewards.isFreeCoinsAvailable);
    EXPECT_TRUE(player.CanTap("FreeRewardHomeButton"));
    core::UIManager::Instance->panelDailyRewardView->ShowView();
    player.Until("freeCoinsSlot/buttonCollect");
    player.Wait(0.5);
    // The sheet is nearly as wide as the canvas; its close button, 100 wide, must not run off it.
    EXPECT_LE(player.CenterOf("DailyRewardView/buttonClose").x + 50, 1080);
    EXPECT_TRUE(player.CanTap("adSlot#0/buttonWatch"));
    // The second video is on show but locked until the first has been watched.
    EXPECT_TRUE(player.Sees("adSlot#1/buttonWatch"));
    EXPECT_FALSE(player.CanTap("adSlot#1/buttonWatch"));
    EXPECT_FALSE(player.Sees("ladderResetGroup")) << "nothing collected in this cycle yet";

    // Read before collecting, because the manager moves on to the next, larger amount once this
    // one is given.
    const int amount = rewards.freeCoinsAmountToGive;
    const int before = Record().coins;
    player.Tap("freeCoinsSlot/buttonCollect");
    player.Wait(0.5);
    EXPECT_EQ(Record().coins, before + amount);
    EXPECT_EQ(player.TextOf("freeCoinsSlot/textAmount"), std::to_string(amount)) << "what was just given";
    EXPECT_TRUE(player.Sees("freeCoinsSlot/collectInText"));
    EXPECT_TRUE(player.Sees("ladderResetGroup"));
    // The slot shows the amount just given for a moment and then the next one, so the text is
    // compared once before this wait and once after it.
    player.Wait(2.5);
    EXPECT_GT(rewards.freeCoinsAmountToGive, amount);
    EXPECT_EQ(player.TextOf("freeCoinsSlot/textAmount"), std::to_string(rewards.freeCoinsAmountToGive));
    // The ladder is still there to collect, so the home button still calls.
    player.Tap("DailyRewardView/buttonClose");
    player.Wait(0.6);
    EXPECT_TRUE(player.CanTap("FreeRewardHomeButton"));
}

}  // namespace
}  // namespace game::shop
