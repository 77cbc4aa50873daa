/*
 * Measures chest rewards statistically and then follows their effect on the inventory. Shares
 * repeats a draw and turns the outcomes into percentages, which Share compares within a tolerance.
 * Other tests open chests in bulk, feed the cards into the owned items and check that the
 * inventory text survives a round trip. The last ones look at the pool of rewardable items and at
 * the key requirement with its time window.
 */
#include <map>

#include <gmock/gmock.h>

#include "support/EconomyWorld.h"

namespace game::economy {
namespace {

using core::KeyType;
using enum core::RewardType;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

constexpr int kPaidStriker = 12;

/// How often each result comes, in percent.
template <class Draw>
auto Shares(Draw draw) {
    // At this count the standard deviation of a 50 percent share is about 0.16 points, so a shift
    // of one whole point stands out against the 0.45 tolerance.
    constexpr int kDraws = 100'000;
    std::map<decltype(draw()), double> shares;
    for (int i = 0; i < kDraws; ++i) shares[draw()] += 100.0 / kDraws;
    return shares;
}

auto Share(auto result, double percent) {
    return Pair(result, DoubleNear(percent, 0.45));
}

struct ChestDraws : testing::Test, support::EconomyWorld {};

TEST_F(ChestDraws, TheFirstAmountGainsTheDrawOnItsEdgeAndWhatNoRowTakes) {
    const auto amounts = [](std::vector<AmountProbabilityData> rows) {
        return Shares([&] { return ChestRewardGenerationData::GetAmountOfReward(rows); });
    };
    // The shares fit a hundred equally likely draws from 0 to 99, each compared inclusively with
    // the running total. The first row takes 0 to 50, which is 51 draws, and the second takes 51
    // to 99.
    EXPECT_THAT(amounts({{10, 50}, {20, 50}}), ElementsAre(Share(10, 51), Share(20, 49)));
    // Here 0 to 10 gives the first row 11 draws, 11 to 40 gives the second 30, and the 59 that no
    // row covers return to the first: 11 + 59 = 70.
    EXPECT_THAT(amounts({{10, 10}, {20, 30}}), ElementsAre(Share(10, 70), Share(20, 30)));
}

TEST_F(ChestDraws, AStrikerThatCannotDropPassesItsShareOn) {
    const RewardInfo table{STRIKER_CARDS, {{kPaidStriker, 40}, {1, 10}, {2, 9}}};
    const auto draw = [&] { return ChestRewardGenerationData::GetRewardIndex(table).value(); };
    // The 41 draws that land on the paid striker move on to striker 1, making 41 + 10 = 51. The 40
    // draws beyond the table are split evenly between the two strikers that can drop, 20 each.
    EXPECT_THAT(Shares(draw), ElementsAre(Share(1, 51 + 20), Share(2, 9 + 20)));
    EXPECT_FALSE(ChestRewardGenerationData::GetRewardIndex({STRIKER_CARDS, {{kPaidStriker, 100}}}));

    // Owning the paid striker makes it eligible, so it keeps its 41 draws and the uncovered 40 are
    // now shared by three.
    owned.FindOrAddStriker(kPaidStriker);
    EXPECT_NEAR(Shares(draw)[kPaidStriker], 41 + 40 / 3.0, 0.45);
}

TEST_F(ChestDraws, ChancesAreNotRescaledAndACardWithoutATableIsSkipped) {
    ChestRewardGenerationData recipe{
        {{COINS, 100, {{5, 100}}}, {GEMS, 30, {{1, 100}}}, {STRIKER_CARDS, 50, {{2, 100}}}}, 2};
    Key key{KeyType::BRONZE, 0};
    const auto kinds = [&] {
        std::string letters;
        for (const auto& reward : recipe.GetRewardsData(key, true))
            letters += (reward->isAdReward ? "cgsp" : "CGSP")[static_cast<int>(reward->rewardType)];
        return letters;
    };
    // Coins are certain. One further draw gives gems in 30 percent and cards in 50, and the
    // remaining 20 percent add nothing.
    EXPECT_THAT(Shares(kinds), ElementsAre(Share("CGc", 30), Share("CSc", 50), Share("Cc", 20)));
    // The cards have no table for room 99, so their 50 percent joins the 20 that yield nothing
    // instead of going to the gems.
    key.roomIdFromWhereItCameFrom = 99;
    EXPECT_THAT(Shares(kinds), ElementsAre(Share("CGc", 30), Share("Cc", 70)));
}

TEST_F(ChestDraws, EveryOpeningFitsTheRevealAndLeavesAnInventoryThatReadsBack) {
    ASSERT_TRUE(converter.ConvertInventory(""));
    for (int opening = 0; opening < 600; ++opening) {
        const Chest& chest = *chests.chests[opening % chests.chests.size()];
        // The key is drawn for the type this chest requires, and the room it carries is part of
        // what the rewards are generated from.
        const Key key{chest.keyTypeRequired, chests.keyRewardData.DrawRoom(chest.keyTypeRequired).value()};
        const RewardList rewards = chest.chestRewardGenerationData.GetRewardsData(key, true);
        ASSERT_THAT(rewards, testing::SizeIs(testing::AllOf(testing::Ge(3), testing::Le(6))));
        for (const auto& reward : rewards) {
            // The ad reward is the last one, and no other reward carries the flag.
            ASSERT_EQ(reward->isAdReward, reward == rewards.back());
            const auto* cards = dynamic_cast<const CardsRewardData*>(reward.get());
            if (!cards) continue;
            cards->rewardType == STRIKER_CARDS
                ? owned.FindOrAddStriker(cards->cardRewardId)->OnAddCards(cards->amountOfReward)
                : owned.FindOrAddPuck(cards->cardRewardId)->AddCards(cards->amountOfReward);
        }
        owned.SortStrikerInfos();
        owned.SortPuckInfos();
        // The inventory is stored before it is read again, since an empty record leaves the stored
        // text as the source. Equal text then proves that nothing was lost or reordered.
        converter.SetInventoryData();
        const std::string text = converter.ConvertInventory();
        ASSERT_TRUE(converter.ConvertInventory(""));
        ASSERT_EQ(converter.ConvertInventory(), text);
    }
    EXPECT_FALSE(owned.FindStriker(kPaidStriker));
    EXPECT_THAT(catalogue.GetRewardableItems(), testing::IsEmpty()) << "everything for sale can be completed";
}

TEST_F(ChestDraws, ThePoolHoldsWhatThePlayerCanStillUse) {
    // Maxed, locked, at level 1 with 5 of 12 cards, and a paid striker that is owned; one puck set is unlocked.
    ASSERT_TRUE(converter.ConvertInventory("0$500$10&1$3$1&2$13$1&12$4$1@0$8&2$1@@1&"));
    std::map<int, std::pair<bool, int>> strikers;
    for (const RewardableItem& item : catalogue.GetRewardableItems()) {
        if (item.rewardType == STRIKER_CARDS) strikers[item.rewardId] = {item.isLocked, item.remainingCardsForMax};
    }
    EXPECT_FALSE(strikers.contains(0) || strikers.contains(13));
    // A locked striker stays in the pool but reports no remaining cards, so the flag has to be
    // read together with the number.
    EXPECT_EQ(strikers.at(1), std::pair(true, 0));
    // Unlocking used 8 of the 13 cards. The other 5 count towards the nine levels ahead, leaving
    // 108 - 5 = 103.
    EXPECT_EQ(strikers.at(2), std::pair(false, 9 * 12 - 5));
    EXPECT_EQ(strikers.at(kPaidStriker), std::pair(false, 9 * 5));
    EXPECT_THAT(catalogue.GetRewardablePucks(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    world.Step();
    EXPECT_THAT(catalogue.strikerData.GetStriker(9).GetChestIds(), ElementsAre(2, 3));
}

TEST_F(ChestDraws, TheRequirementPassesItsMaximumOnceAndOutlivesOnlyARunningWindow) {
    chests.maxNumberOfKeys = 3;
    data.serverDateTime = ParseDate("01-03-2026 12:00:00").value();
    std::vector<int> costs;
    for (int i = 0; i < 4; ++i) {
        costs.push_back(chests.numberOfKeyRequiredToOpen);
        chests.OnOpenedWithKeys();
        data.serverDateTime += std::chrono::minutes(1);
    }
    // The requirement doubles while it is below the maximum of 3, so it steps from 2 to 4 and then
    // stays.
    EXPECT_THAT(costs, ElementsAre(1, 2, 4, 4));
    // The time written is that of the first opening, although the clock moved on a minute after
    // each one.
    EXPECT_THAT(converter.ConvertInventory(), testing::EndsWith("@4&01-03-2026 12:00:00"));

    // The clock now reads 12:04:00. A start 59 minutes and 59 seconds back keeps the requirement
    // of 8, while one exactly an hour back, or no start at all, resets it to 1.
    const std::pair<const char*, int> restored[] = {{"01-03-2026 11:04:01", 8}, {"01-03-2026 11:04:00", 1}, {"", 1}};
    for (const auto& [start, requirement] : restored) {
        chests.SetChestData(start, 8);
        EXPECT_EQ(chests.numberOfKeyRequiredToOpen, requirement) << start;
    }
}

}  // namespace
}  // namespace game::economy
