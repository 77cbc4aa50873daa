/*
 * Exercises the daily deals from price to replacement. The fixture loads the starting inventory
 * before each test, and the tests then shape what is owned so that the possible deals are known in
 * advance. Since draws are random, they are repeated and checked for properties that hold whatever
 * was picked. Stored deals pass through Parse and GenerateString, and outdated or sold ones are
 * replaced from the items that can still be rewarded.
 */
#include <gmock/gmock.h>

#include "game/economy/deals/DealsOfTheDay.h"
#include "support/EconomyWorld.h"

namespace game::economy {
namespace {

using enum core::RewardType;
using testing::ElementsAre;

const DateTime kMorning = ParseDate("26-12-2026 08:00:00").value();

struct Deals : testing::Test, support::EconomyWorld {
    void SetUp() override { ASSERT_TRUE(converter.ConvertInventory("")); }

    /// Unlocks striker `id` and gives it `cards` more.
    void Own(int id, int cards = 0) const {
        // Cards count towards unlocking first, so exactly that number is added before the extra
        // cards, which then go towards levels.
        const auto striker = owned.FindOrAddStriker(id);
        striker->OnAddCards(catalogue.strikerData.GetUpgradeInfo(striker->GetMyStrikerInfo().rarityType)
                                .numberOfRequiredCardsToUnlockStriker);
        striker->OnAddCards(cards);
    }

    static void ExpectSound(const DealsOfTheDay& deals) {
        // The key joins type and id, so a striker and a puck set with the same number do not count
        // as a repeat.
        std::set<std::pair<core::RewardType, int>> items;
        for (const Deal& deal : deals.deals) {
            EXPECT_TRUE(items.emplace(deal.rewardType, deal.itemId).second) << "repeated " << deal.itemId;
            EXPECT_GT(deal.Price(), 0) << deal.itemId;
            EXPECT_LT(deal.Price(), deal.OldPrice()) << deal.itemId;
        }
    }
};

TEST_F(Deals, PricesFollowTheCardsBoughtAndTheCardsMissing) {
    // The three entries of each row are equal, so the rarity of the striker does not affect these
    // prices.
    data.serverDailyDeal.strikerUpgrade = {10, 10, 10};
    data.serverDailyDeal.priceToAdd = {2, 2, 2};
    data.serverDailyDeal.strikerLocked = {4, 4, 4};
    Own(0);
    Deal card{STRIKER_CARDS, 0, 0, 50};
    EXPECT_EQ(card.Price(), 10);
    // Each card bought today adds 2 to the price: 10 + 3 * 2 = 16. The limit of 50 leaves 47 to
    // buy.
    card.totalPurchasedCard = 3;
    EXPECT_EQ(std::pair(card.Price(), card.OldPrice()), std::pair(16, 2 * 4));
    EXPECT_EQ(card.CardsLeft(), 47);

    // A standard striker needs 8 cards to unlock.
    owned.FindOrAddStriker(1)->OnAddCards(3);
    // A locked striker is priced for all the cards it still lacks, 8 - 3 = 5 of them, at 4 each
    // against 10 each before the discount.
    const Deal locked{STRIKER_CARDS, 1, 0, 0};
    EXPECT_EQ(std::pair(locked.Price(), locked.OldPrice()), std::pair(4 * 5, 10 * 5));
    EXPECT_EQ(locked.CardProgress().cards, 3);
}

TEST_F(Deals, TheTextKeepsWhatWasBoughtAndTheTimeOfTheDraw) {
    // An equals sign separates strikers, puck sets and the time, and a dollar sign separates the
    // items of a list. Thus 3@2*50 is striker 3 with 2 cards bought out of 50, while a puck set
    // carries no limit.
    const auto stored = DealsOfTheDay::Parse("3@2*50$7@0*0=2@0=26-12-2026 09:00:00");
    ASSERT_TRUE(stored);
    EXPECT_THAT(stored->deals,
                ElementsAre(Deal{STRIKER_CARDS, 3, 2, 50}, Deal{STRIKER_CARDS, 7, 0, 0}, Deal{PUCK_CARDS, 2, 0, 0}));
    EXPECT_EQ(stored->GenerateString(), "3@2*50$7@0*0=2@0=26-12-2026 09:00:00");
    // Both lists may be empty, but the separators and the time are still required.
    EXPECT_EQ(DealsOfTheDay::Parse("==26-12-2026 09:00:00")->deals.size(), 0);
    // These fail for empty text, a missing section, a missing limit, an id that is no number, a
    // negative count and an unreadable time.
    for (const char* text : {"", "3@2*50=26-12-2026 09:00:00", "3@2=2@0=26-12-2026 09:00:00",
                             "x@2*50==26-12-2026 09:00:00", "3@-2*50==26-12-2026 09:00:00", "3@2*50==yesterday"})
        EXPECT_FALSE(DealsOfTheDay::Parse(text)) << text;
}

TEST_F(Deals, ADrawLevelsUpTwoOwnedStrikersAndOffersSomethingNew) {
    // Nine levels of twelve cards each lie ahead of both; the first is then 47 cards short of the highest level.
    Own(2, 61);
    Own(3);
    // With striker 0 at its highest level, strikers 2 and 3 are the only owned ones that can still
    // gain a level.
    owned.FindStriker(0)->currentStrikerState = StrikerState::MAX_LEVEL_REACHED;
    for (int draw = 0; draw < 20; ++draw) {
        const DealsOfTheDay deals = DealsOfTheDay::Draw(kMorning);
        ASSERT_EQ(deals.deals.size(), 3);
        EXPECT_EQ(deals.lastDealTime, kMorning);
        std::map<int, int> limits;
        for (const Deal& deal : deals.deals) {
            if (deal.IsItemUnlocked()) limits[deal.itemId] = deal.maxPurchaseCard;
        }
        ASSERT_EQ(limits.size(), 2);
        // Both cost the same, so the one drawn first comes first and may sell more.
        const bool twoFirst = deals.Arranged().front().itemId == 2;
        // Striker 2 lacks 47 cards, less than either limit, so its own need decides in both
        // orders. Striker 3 lacks 108, so it gets the full 100 when drawn first and 50 when drawn
        // second.
        EXPECT_EQ(limits[2], 45);
        EXPECT_EQ(limits[3], twoFirst ? 50 : 100);
        EXPECT_TRUE(std::ranges::any_of(deals.deals, [](const Deal& deal) { return !deal.IsItemUnlocked(); }));
        ExpectSound(deals);
    }
}

TEST_F(Deals, ReplacementsComeFromWhatCanBeRewardedAndNeverRepeat) {
    owned.MaxOutInventory();
    // Striker 4 and puck sets 1 and 3 are left; striker 0 is at its highest level, puck set 0 unlocked.
    std::erase_if(owned.strikerInventoryInfos, [](const auto& held) { return held->strikerId == 4; });
    std::erase_if(owned.puckInventoryInfos, [](const auto& held) { return held->puckId == 1 || held->puckId == 3; });
    for (int restore = 0; restore < 20; ++restore) {
        // Striker 0 is finished, 4 appears twice, 99 does not exist and puck set 0 is unlocked.
        // The first entry for striker 4 and puck set 3 can stay, which leaves puck set 1 to fill
        // the third place.
        auto deals = DealsOfTheDay::Parse("0@0*50$4@2*50$4@0*0$99@0*0=0@0$3@0=26-12-2026 09:00:00").value();
        deals.ReplaceStaleDeals();
        ExpectSound(deals);
        EXPECT_EQ(deals.deals.size(), 3) << "only three items can be rewarded";
        // The first of the two entries survives, together with its 2 purchased cards.
        EXPECT_EQ(*deals.FindStriker(4), (Deal{STRIKER_CARDS, 4, 2, 50}));
    }

    auto deals = DealsOfTheDay::Parse("4@0*0=3@0=26-12-2026 09:00:00").value();
    // These cards complete puck set 3. As striker 4 is already on offer, puck set 1 is the one
    // item left to replace it.
    owned.FindOrAddPuck(3)->AddCards(24);
    const auto next = deals.ReplaceSoldDeal({PUCK_CARDS, 3});
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, (Deal{PUCK_CARDS, 1}));
    EXPECT_FALSE(deals.ReplaceSoldDeal({PUCK_CARDS, 9})) << "nothing else to offer";
}

}  // namespace
}  // namespace game::economy
