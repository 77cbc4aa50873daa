/*
 * Checks when the limited offer is on and what a completed purchase grants. The fixture adds the
 * manager, loads the starting inventory and counts refresh events, so a grant shows up as a higher
 * count. Tests then replace the built-in offer with server data of their own.
 */
#include <gmock/gmock.h>

#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "support/EconomyWorld.h"

namespace game::economy {
namespace {

struct LimitedOffer : testing::Test, support::EconomyWorld {
    void SetUp() override {
        ASSERT_TRUE(converter.ConvertInventory(data.initialData.initilInventoryData));
        LimitedTimeOfferManager::onOfferRefresh.Add(&world.Root(), [this] { ++refreshes; });
    }

    // This initializer runs before SetUp, so the manager already exists when the inventory is
    // loaded. It uses the world from the EconomyWorld base, which is built before the members.
    LimitedTimeOfferManager& offer = world.Root().Add<LimitedTimeOfferManager>();
    int refreshes = 0;
};

TEST_F(LimitedOffer, ANewInstallationSeesTheBuiltInOfferAndAnUnreadableEndTurnsItOff) {
    EXPECT_TRUE(offer.isOn);
    EXPECT_TRUE(offer.CanBuyStrikers());
    EXPECT_GT(offer.offerEndTime, Time::LocalNow());

    const LimitedTimeOfferServerData record{true, "31-12-2030 23:59:59", {{0, "pack", EquipmentType::PUCK, true}}};
    // An end time is written day-month-year. An empty text, the year first and a 32nd day all fail
    // to parse, and each turns the offer off.
    for (const char* end : {"", "2030-12-31 23:59:59", "32-12-2030 23:59:59"}) {
        LimitedTimeOfferServerData unreadable = record;
        unreadable.offerEndTime = end;
        offer.SetLimitedTimeOfferServerData(unreadable);
        EXPECT_FALSE(offer.isOn) << end;
    }
    // The starting striker has id 0, and counts as owned whatever the offer's type.
    offer.SetLimitedTimeOfferServerData(record);
    EXPECT_TRUE(offer.isOn);
    EXPECT_FALSE(offer.CanBuyStrikers());
    LimitedTimeOfferManager::RaiseOnOfferStateChange(false);
    EXPECT_FALSE(offer.isOn);
}

TEST_F(LimitedOffer, OnlyAnItemWithoutARecordIsGranted) {
    offer.SetLimitedTimeOfferServerData({true,
                                         "31-12-2030 23:59:59",
                                         {{1, "striker", EquipmentType::STRIKER, true},
                                          {9, "puck", EquipmentType::PUCK, false},
                                          {2, "none", EquipmentType::NONE, true}}});
    EXPECT_THAT(offer.ActiveOffers(), testing::SizeIs(2));
    // None of these grants anything: the first differs from the offer's id in its capital letter,
    // the second has no equipment type and the third matches no offer.
    for (const char* id : {"Striker", "none", "elsewhere"}) offer.OnOfferPurchaseSuccessful(id, true);
    EXPECT_EQ(refreshes, 0);
    offer.OnOfferPurchaseSuccessful("puck", true);
    EXPECT_EQ(refreshes, 1);

    // A locked striker with a card or two already has a record.
    owned.FindOrAddStriker(1)->OnAddCards(2);
    // The 2 cards above created a record without unlocking the striker, and that is enough for the
    // purchase to raise no further refresh.
    offer.OnOfferPurchaseSuccessful("striker", true);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace game::economy
