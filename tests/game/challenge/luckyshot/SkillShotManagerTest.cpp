/*
 * Exercises the manager that decides which lucky shot a player may take and on which layout. The
 * fixture runs it over a DataManager whose server clock is set by hand, so the tests can move time
 * and rewrite the stored preferences at will. They cover the shuffled order of layouts, the
 * waiting time of the free shot, the count and rings of the paid shots, the price text and the
 * start on launch. The manager and the data share the player's record, so several tests change one
 * and read the result from the other.
 */
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/services/house/TestStore.h"
#include "game/services/store/IAPManager.h"
#include "support/TestWorld.h"

namespace game::challenge {
namespace {

using core::DataManager;

class SkillShotManagerTest : public testing::Test {
protected:
    SkillShotManagerTest() {
        GameObject& managers = world.Root().CreateChild("Managers");
        data = managers.Spawn<DataManager>();
        managers.Spawn<core::GameManager>();
        manager = managers.Spawn<SkillShotManager>();
        world.Step();
        data->serverTime = "28-12-2026 10:00:00";
        // The text and the parsed date are separate fields: the manager measures time with the
        // date, while a missing text means that the clock does not run yet. Both are set after the
        // first step, so that the managers' start cannot overwrite them.
        data->serverDateTime = *ParseDate(data->serverTime);
    }

    /// A fresh manager over the preferences as they are now.
    void Restart() {
        manager->gameObject.Destroy();
        manager = world.Root().Find("Managers").Spawn<SkillShotManager>();
        world.Step();
    }

    support::TestWorld world;
    Ref<DataManager> data;
    Ref<SkillShotManager> manager;
};

TEST_F(SkillShotManagerTest, PlaysEveryLayoutOnceBeforeMakingANewOrder) {
    const int count = static_cast<int>(manager->luckyShotChallengeDatas.size());
    ASSERT_GE(count, 8);
    std::vector<int> played;
    for (int shot = 0; shot < count; ++shot) {
        // The cursor counts shots and GetIndex turns it into a layout through the shuffled order.
        // RefreshChallengeData moves the cursor on by one.
        played.push_back(manager->GetIndex(manager->CurrentSkillShotChallengeIndex()));
        manager->RefreshChallengeData();
    }
    // Sorted, the layouts played must read 0, 1, 2 and so on, which holds only if none was
    // repeated or left out. The last refresh has by then put the cursor back to 0 and stored the
    // new order.
    std::ranges::sort(played);
    for (int i = 0; i < count; ++i) EXPECT_EQ(played[i], i);
    EXPECT_EQ(manager->CurrentSkillShotChallengeIndex(), 0);
    EXPECT_EQ(std::string(data->RandomSkillShotChallengeIndexArray),
              SkillShotManager::GetStringOfList(manager->challengeIndexes));
}

TEST_F(SkillShotManagerTest, RemakesAnOrderThatDoesNotFitTheLayouts) {
    // The first order yields just the numbers 3 and 1, and the second has three entries, both too
    // few for eight or more layouts.
    const std::pair<std::string, int> stored[] = {{"3,x,1", 0}, {"0,1,2", 0}, {"", 0}, {"", 7}};
    for (const auto& [order, cursor] : stored) {
        data->RandomSkillShotChallengeIndexArray = order;
        data->CurrentSkillShotChallengeIndex = cursor;
        Restart();
        std::vector<int> sorted = manager->challengeIndexes;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted.size(), manager->luckyShotChallengeDatas.size()) << order;
        // After sorting, equal numbers stand side by side, so finding no equal neighbours means
        // that no layout occurs twice.
        EXPECT_TRUE(std::ranges::adjacent_find(sorted) == sorted.end()) << order;
        EXPECT_EQ(manager->CurrentSkillShotChallengeIndex(), 0) << order;
    }
    // A stored order that fits is kept.
    const std::string kept = data->RandomSkillShotChallengeIndexArray;
    data->CurrentSkillShotChallengeIndex = 2;
    // The cursor survives together with the order: 2 stays 2, whereas a remade order starts again
    // at 0.
    Restart();
    EXPECT_EQ(SkillShotManager::GetStringOfList(manager->challengeIndexes), kept);
    EXPECT_EQ(manager->CurrentSkillShotChallengeIndex(), 2);
}

TEST_F(SkillShotManagerTest, ReadsTheStoredOrderSkippingWhatIsNoNumber) {
    // A piece is taken only if it is a number as a whole, so "2a" is dropped and not read as 2.
    // The result is shorter than the list of layouts; comparing the two is not part of this
    // reading.
    data->RandomSkillShotChallengeIndexArray = "3,x,1,,2a";
    manager->GenerateChallengeIndexes();
    EXPECT_EQ(manager->challengeIndexes, (std::vector<int>{3, 1}));
}

TEST_F(SkillShotManagerTest, FreeShotIsDueExactlyWhenTheIntervalHasPassed) {
    // The interval is in minutes, the remaining time in seconds. With no shot played yet, the free
    // one is due at once.
    manager->skillShotDataModel.freeSkillShotResetTime = 60;
    EXPECT_TRUE(manager->IsFreeSkillShotAvailable());
    EXPECT_EQ(manager->GetRemainingSeconds(), 0);

    // From 09:00:01 to 10:00:00 are 3599 seconds, one short of the 3600 in the interval. The
    // manager works with a parsed copy of the play time, so TryToParseTime must follow each change
    // of the text.
    manager->skillShotPlayerData().skillShotPlayTime = "28-12-2026 09:00:01";
    manager->TryToParseTime();
    EXPECT_FALSE(manager->IsFreeSkillShotAvailable());
    EXPECT_EQ(manager->GetRemainingSeconds(), 1);
    EXPECT_EQ(manager->GetChallengeType(), LuckyShotChallengeType::NONE);

    // At exactly 3600 seconds the shot is due, so the limit itself counts as passed.
    data->serverDateTime += std::chrono::seconds(1);
    EXPECT_TRUE(manager->IsFreeSkillShotAvailable());
    EXPECT_EQ(manager->GetChallengeType(), LuckyShotChallengeType::SKILL_SHOT);

    // Paid shots come first, even with the free shot due.
    manager->OnBuyPlatinumShotsNow();
    EXPECT_EQ(manager->GetChallengeType(), LuckyShotChallengeType::PLATINUM_SHOT);

    // A time that does not parse counts as none.
    manager->skillShotPlayerData().skillShotPlayTime = "yesterday";
    manager->TryToParseTime();
    EXPECT_TRUE(manager->IsFreeSkillShotAvailable());
    EXPECT_EQ(manager->GetRemainingSeconds(), 0);
}

TEST_F(SkillShotManagerTest, NoFreeShotBeforeTheServerClockRuns) {
    data->serverTime.clear();
    EXPECT_FALSE(manager->IsFreeSkillShotAvailable());
    EXPECT_EQ(manager->GetChallengeType(), LuckyShotChallengeType::NONE);
}

TEST_F(SkillShotManagerTest, ARecordWithoutAPartStartsFresh) {
    core::ZaridePlayerData first;
    // The free shot was played one minute before the fixture's clock, which is less than the
    // default interval.
    first.skillShotPlayerData = core::SkillShotPlayerData{"28-12-2026 09:59:00", 2, 4, "1$0$1"};
    data->zaridePlayerData = first;
    manager->OnPlayerDataAquired(data->zaridePlayerData);
    EXPECT_EQ(manager->skillShotPlayerData().numberOfPlatinumShots, 2);
    EXPECT_FALSE(manager->IsFreeSkillShotAvailable());

    // The next account has no part of its own, and must not play the first one's shots.
    data->zaridePlayerData = core::ZaridePlayerData();
    manager->OnPlayerDataAquired(data->zaridePlayerData);
    EXPECT_EQ(manager->skillShotPlayerData().numberOfPlatinumShots, 0);
    EXPECT_TRUE(manager->IsFreeSkillShotAvailable());
    ASSERT_TRUE(data->zaridePlayerData.skillShotPlayerData);
    // The addresses must match: the manager works on the part inside the player's record, so what
    // it changes there is what the record holds.
    EXPECT_EQ(&*data->zaridePlayerData.skillShotPlayerData, &manager->skillShotPlayerData());
}

TEST_F(SkillShotManagerTest, APackSetsThreeShotsAndFreshRings) {
    manager->skillShotPlayerData().numberOfPlatinumShots = 2;
    manager->skillShotPlayerData().platinumShotTargetInfo = "0$0$1";
    manager->OnBuyPlatinumShotsNow();
    // The count is set and not added to: the two shots left do not make five.
    EXPECT_EQ(manager->skillShotPlayerData().numberOfPlatinumShots, 3);
    EXPECT_EQ(manager->skillShotPlayerData().platinumShotTargetInfo, "1$1$1");
}

TEST_F(SkillShotManagerTest, ShortRewardListsAndBadIndicesFallBackToTheBuiltInOnes) {
    manager->skillShotRewards.resize(1);
    EXPECT_EQ(manager->GetRewards(LuckyShotChallengeType::SKILL_SHOT).size(), 3);
    // Comparing addresses shows that a bad index gives the first layout itself and not a copy with
    // equal values.
    EXPECT_EQ(&manager->GetLuckyShotChallengeData(99), &manager->GetLuckyShotChallengeData(0));
    EXPECT_EQ(&manager->GetLuckyShotChallengeData(-1), &manager->GetLuckyShotChallengeData(0));
}

// The store lists its prices only after the manager has started.
TEST(SkillShotManagerPrice, TakesTheStoresPriceOnceTheStoreHasStarted) {
    // Declared before the world, the store is destroyed after it and so outlives the managers that
    // use it. It is provided before they are spawned, which is why this test does not use the
    // fixture.
    services::TestStore standIn;
    support::TestWorld world;
    world.world.Provide<engine::Store>(standIn);
    GameObject& managers = world.Root().CreateChild("Managers");
    managers.Spawn<DataManager>();
    managers.Spawn<core::GameManager>();
    services::IAPManager& store = managers.Add<services::IAPManager>();
    store.products.at(SkillShotManager::PLATINUM_IAP_INDEX).defaultPrice = 1.5f;
    SkillShotManager& manager = managers.Spawn<SkillShotManager>();
    world.Step(3);
    EXPECT_EQ(manager.platinumShotPrice, "$ 1.50");
}

TEST_F(SkillShotManagerTest, OnlyTheFirstAskOfARunStartsTheChallenge) {
    EXPECT_TRUE(manager->IsStartSkillShotOnLaunch());
    // The first ask clears the launch flag. Setting it again does not help, because the manager
    // also remembers that it has been asked.
    EXPECT_FALSE(data->CanLaunchSkillShot);
    data->CanLaunchSkillShot = true;
    EXPECT_FALSE(manager->IsStartSkillShotOnLaunch());
}

}  // namespace
}  // namespace game::challenge
