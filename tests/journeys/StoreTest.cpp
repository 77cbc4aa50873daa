#include <gmock/gmock.h>

#include "app/Application.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/PurchaseDelivery.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::services {
namespace {

core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

IAPManager& Store() {
    return *IAPManager::Instance;
}

bool HasUnsavedPurchases() {
    return !IAPManager::Instance->gameObject.Get<PurchaseDelivery>()->Kept().empty();
}

class Purchases : public testing::Test {
protected:
    explicit Purchases(std::vector<std::string> failing = {})
        : player({.game = {.failingStandIns = std::move(failing)}}) {
        support::SkipFirstTimeGuidance();
        player.TapWhenReady("buttonGuest");
        AwaitMenu();
    }

    void AwaitMenu() {
        player.Until("HomeView");
        player.UntilGone("LoadingPercentage");
        player.Wait(1.2);
    }

    support::Player player;
};

TEST_F(Purchases, GemsArePaidForOnTheSheetAndSavedAndACancelChangesNothing) {
    const int before = Record().gems;
    const ProductData pack = Store().products[IAPManager::kFirstGemsIndex];

    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    EXPECT_TRUE(player.Reads("Processing..."));
    player.Until("TestStoreSheet");
    EXPECT_TRUE(player.Reads("Test store: no money is charged"));
    EXPECT_TRUE(player.Reads("$0.99"));
    player.TapWhenReady("buttonBuy");
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
    EXPECT_FALSE(player.Sees("ProcessView"));
    EXPECT_EQ(Record().gems, before + pack.value);
    player.TapWhenReady("buttonOK");

    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    player.TapWhenReady("buttonCancel");
    player.UntilGone("ProcessView");
    EXPECT_EQ(Record().gems, before + pack.value);

    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    player.KillAndRestart();
    AwaitMenu();
    EXPECT_EQ(Record().gems, before + pack.value);
}

/// Where the game is stopped on the way from the payment to the saved goods.
enum class Moment { BeforeTheGameHears, BeforeTheRedemption, BeforeTheSave, AfterTheSave };

/// A coin pack, and the starter pack, whose striker is in the inventory text before the save that holds its coins.
constexpr std::array kKilledProducts{IAPManager::kFirstCoinsIndex + 2, IAPManager::kStarterPackIndex};

class KilledPurchases : public Purchases, public testing::WithParamInterface<std::tuple<Moment, int>> {};

TEST_P(KilledPurchases, DeliverTheGoodsOnceAtTheNextLogin) {
    const auto [moment, index] = GetParam();
    const bool isStarterPack = index == IAPManager::kStarterPackIndex;
    const int before = Record().coins;
    const int value = isStarterPack ? Store().starterPack.coins : Store().products[index].value;
    const int striker = Store().starterPack.strikerId;
    const int unlockCards =
        economy::StrikerAndPucksManager::Instance->strikerData.GetUpgradeInfo(economy::RarityType::EPIC)
            .numberOfRequiredCardsToUnlockStriker;
    player.App().store.autoAnswer = true;
    player.App().store.faults.keepsPurchasesOpen = moment == Moment::BeforeTheGameHears;

    Store().OnItemPurchase(index);
    switch (moment) {
        case Moment::BeforeTheGameHears:
        case Moment::BeforeTheRedemption: player.Step(2); break;
        case Moment::BeforeTheSave:
            player.WaitUntil([&] { return Record().coins == before + value; }, "the grant");
            break;
        case Moment::AfterTheSave:
            player.WaitUntil([&] { return Record().coins == before + value && !HasUnsavedPurchases(); }, "the save");
            break;
    }
    player.KillAndRestart();
    AwaitMenu();

    player.WaitUntil([] { return !HasUnsavedPurchases() && Record().coins > 0; }, "the delivery", 20);
    player.Wait(2);
    const auto expectGoodsOnce = [&] {
        EXPECT_EQ(Record().coins, before + value);
        if (!isStarterPack) return;
        const auto owned = economy::InventoryManager::Instance->FindStriker(striker);
        ASSERT_TRUE(owned);
        EXPECT_EQ(owned->totalStrikerCards, unlockCards);
    };
    expectGoodsOnce();
    player.Restart();
    AwaitMenu();
    expectGoodsOnce();
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Moment, int>>& info) {
    constexpr std::array names{"BeforeTheGameHears", "BeforeTheRedemption", "BeforeTheSave", "AfterTheSave"};
    const auto [moment, index] = info.param;
    return std::string(names.at(static_cast<size_t>(moment))) +
           (index == IAPManager::kStarterPackIndex ? "StarterPack" : "Coins");
}

INSTANTIATE_TEST_SUITE_P(Store, KilledPurchases,
                         testing::Combine(testing::Values(Moment::BeforeTheGameHears, Moment::BeforeTheRedemption,
                                                          Moment::BeforeTheSave, Moment::AfterTheSave),
                                          testing::ValuesIn(kKilledProducts)),
                         NameOf);

TEST_F(Purchases, TheSpecialPacksDeliverTheirItemsAndFlagsOnce) {
    player.App().store.autoAnswer = true;
    const IAPManager& store = Store();
    const auto buy = [&](int index) {
        Store().OnItemPurchase(index);
        player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
        player.TapWhenReady("buttonOK");
        player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    };
    auto& inventory = *economy::InventoryManager::Instance;
    const int coins = Record().coins;
    const int gems = Record().gems;

    buy(IAPManager::kStarterPackIndex);
    EXPECT_TRUE(Record().iapPacks.isStarterPackPurchased);
    ASSERT_TRUE(inventory.FindStriker(store.starterPack.strikerId));
    EXPECT_TRUE(inventory.FindStriker(store.starterPack.strikerId)->IsUnlocked());
    EXPECT_EQ(Record().coins, coins + store.starterPack.coins);
    EXPECT_EQ(Record().gems, gems + store.starterPack.gems);

    // A second one finds the striker owned, and brings only its coins and gems.
    buy(IAPManager::kStarterPackIndex);
    EXPECT_EQ(Record().coins, coins + 2 * store.starterPack.coins);
    EXPECT_EQ(inventory.FindStriker(store.starterPack.strikerId)->totalStrikerCards,
              economy::StrikerAndPucksManager::Instance->strikerData.GetUpgradeInfo(economy::RarityType::EPIC)
                  .numberOfRequiredCardsToUnlockStriker);

    buy(IAPManager::kRemoveAdsIndex);
    EXPECT_TRUE(Record().iapPacks.isRemoveAdPurchased);
    ASSERT_TRUE(inventory.FindPuck(store.noAdsPack.puckId));
    EXPECT_TRUE(inventory.FindPuck(store.noAdsPack.puckId)->IsUnlocked());

    player.Restart();
    AwaitMenu();
    EXPECT_TRUE(Record().iapPacks.isStarterPackPurchased && Record().iapPacks.isRemoveAdPurchased);
    EXPECT_TRUE(economy::InventoryManager::Instance->FindPuck(Store().noAdsPack.puckId));
}

TEST_F(Purchases, WhatCannotBeGrantedIsRefusedWithoutHarm) {
    const int gems = Record().gems;
    IAPManager::RaisePurchaseSuccess("no receipt", Store().GetProductData(ProductType::Carrom_Gems1));
    player.WaitUntil([this] { return player.Reads("Server Error"); }, "the refusal");
    player.TapWhenReady("buttonOK");
    IAPManager::RaisePurchaseSuccess(R"({"TransactionID": "T-1"})", nullptr);
    Store().OnItemPurchase("qznosuchthing");
    Store().OnItemPurchase(99);

    Store().starterPack.strikerId = StarterPack::kNoStriker;
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase(IAPManager::kStarterPackIndex);
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
    EXPECT_EQ(Record().gems, gems + Store().starterPack.gems);
    EXPECT_FALSE(player.Sees("ProcessView"));
}

TEST_F(Purchases, AReceiptKeptForAnotherAccountWaitsForItsOwnerUnannounced) {
    // An account signed in with Apple redeems, and its run ends before the goods are granted.
    core::DataManager::Instance->AppleUserId = "apple-asha";
    player.Restart();
    AwaitMenu();
    const std::string receipt = R"({"TransactionID": "T-asha"})";
    bool isRedeemed = false;
    VavaduZozududManager::Instance->RedeemReceipt(
        receipt, [&] { isRedeemed = true; }, [](const BackendError&) {});
    player.WaitUntil([&] { return isRedeemed; }, "the redemption");
    core::Preference<std::string>("UnsavedPurchases") =
        base::ToJson(std::vector{KeptReceipt{receipt, Store().products[0].productId}});

    // The device's guest signs in next.
    support::CloseStartOfRunOffer(player);
    player.TapWhenReady("buttonSettings");
    player.TapWhenReady("buttonLogout");
    player.TapWhenReady("buttonGuest");
    AwaitMenu();
    player.Wait(3);
    EXPECT_FALSE(player.Reads("Server Error"));
    EXPECT_TRUE(HasUnsavedPurchases());
}

TEST_F(Purchases, AShopChestOpensAtTheOkAndALimitedOfferGivesItsItem) {
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase("qzchest01");
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
    // Stopped before the OK: the chest is still owed.
    player.KillAndRestart();
    AwaitMenu();
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the chest again", 20);
    player.TapWhenReady("buttonOK");
    player.Until("RewardsClaimView");
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");

    const int striker = 13;
    ASSERT_FALSE(economy::InventoryManager::Instance->FindStriker(striker));
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase("qzlimitedtime01");
    player.WaitUntil([] { return economy::InventoryManager::Instance->FindStriker(striker) != nullptr; },
                     "the striker");
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
}

TEST_F(Purchases, PlatinumShotsBoughtOutsideTheChallengeWaitInTheSavedRecord) {
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase(challenge::SkillShotManager::PLATINUM_IAP_INDEX);
    player.WaitUntil([this] { return player.Reads("Platinum shots purchased Successfully"); }, "the message");
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    player.Restart();
    AwaitMenu();
    EXPECT_TRUE(challenge::SkillShotManager::Instance->IsPlatinumShotAvailable());
}

class DeadStore : public Purchases {
protected:
    DeadStore() : Purchases({"store"}) {}
};

TEST_F(DeadStore, AnswersServerErrorAfterFiveSeconds) {
    const int before = Record().gems;
    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    player.Wait(4.5);
    EXPECT_TRUE(player.Sees("ProcessView"));
    EXPECT_FALSE(player.Reads("Server Error"));
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Server Error"));
    EXPECT_FALSE(player.Sees("ProcessView"));
    EXPECT_EQ(Record().gems, before);
}

class DecliningStore : public Purchases {
protected:
    DecliningStore() : Purchases({"payments"}) {}
};

TEST_F(DecliningStore, GrantsNothingAndTakesTheOverlayAway) {
    const int gems = Record().gems;
    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    player.TapWhenReady("buttonBuy");
    player.UntilGone("ProcessView");
    player.Wait(1);
    EXPECT_EQ(Record().gems, gems);
    EXPECT_FALSE(HasUnsavedPurchases());
    EXPECT_FALSE(player.Reads("Purchase Success"));
}

}  // namespace
}  // namespace game::services
