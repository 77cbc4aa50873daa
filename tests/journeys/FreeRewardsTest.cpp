/*
 * Claims the free coins and the ladder of video rewards straight through their manager, moves the
 * server's clock on and checks what is given and when it is offered again. Later() does the
 * waiting, so cool-downs and cycles of many minutes pass in about a second. Expected amounts come
 * from the manager's own tables, so other values there need no change here, as long as three
 * cool-downs fit into one cycle. Restarts between claims show which parts of the state are kept.
 */
#include <gmock/gmock.h>

#include "game/core/data/DataManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/shop/free/DailyRewardView.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::economy {
namespace {

using testing::ElementsAre;

core::DataManager& Data() {
    return *core::DataManager::Instance;
}

FreeRewardManager& Rewards() {
    return *FreeRewardManager::Instance;
}

class FreeRewards : public testing::Test {
protected:
    void SetUp() override { support::EnterAsReturningGuest(player); }

    void AwaitHome() { support::AwaitHome(player); }

    /// Moves the server's clock on, as a stay in the background does, and lets the tick see it.
    void Later(int minutes) {
        Data().serverDateTime += std::chrono::minutes(minutes);
        // Slightly more than a second, so that a tick that comes once a second falls within the
        // wait.
        player.Wait(1.1);
    }

    /// What a collection of the free coins gave.
    static int CollectCoins() {
        // A refused claim leaves the balance alone and so counts as 0.
        const int before = Data().zaridePlayerData.coins;
        Rewards().OnFreeCoinsRewardSuccessfull();
        return Data().zaridePlayerData.coins - before;
    }

    support::Player player;
};

TEST_F(FreeRewards, CoinsReturnAfterTheirCoolDownLargerEachTimeUntilTheCycleEnds) {
    const FreeRewardData table = Rewards().freeRewardData;
    const int coolDown = table.freeCoinsCycleResetTime;
    ASSERT_TRUE(Rewards().isFreeCoinsAvailable);
    // Were the cycle shorter than the loop below, it would end on the way and set the amounts back
    // to the base.
    ASSERT_LT(3 * coolDown, table.adRewardCycleResetTime);
    std::vector<int> given;
    for (int collection = 0; collection < 3; ++collection) {
        given.push_back(CollectCoins());
        EXPECT_EQ(CollectCoins(), 0) << "once a cool-down";
        // One minute short of the cool-down the coins must still be locked; the next minute frees
        // them.
        Later(coolDown - 1);
        EXPECT_FALSE(Rewards().isFreeCoinsAvailable);
        Later(1);
        EXPECT_TRUE(Rewards().isFreeCoinsAvailable);
    }
    const int base = table.numberOfFreeCoinsToGive;
    const int step = table.incerementalAmountOfFreeCoins;
    // With a base of 100 and a step of 50 this means 100, 150 and 200. The refused second claims
    // must not count as steps.
    EXPECT_THAT(given, ElementsAre(base, base + step, base + 2 * step));

    // The cool-down and the count outlive a restart.
    given.push_back(CollectCoins());
    player.Restart();
    AwaitHome();
    EXPECT_FALSE(Rewards().isFreeCoinsAvailable);
    // Four collections have been made, so the fifth is on offer, four steps above the base.
    EXPECT_EQ(Rewards().freeCoinsAmountToGive, base + 4 * step);

    // The cycle ends however long the cool-down has left, and the coins start again from the base.
    Later(table.adRewardCycleResetTime);
    EXPECT_TRUE(Rewards().isFreeCoinsAvailable);
    EXPECT_EQ(CollectCoins(), base);
}

TEST_F(FreeRewards, TheLadderGoesInOrderAndStartsAgainWithTheCycle) {
    const std::vector<AdRewardData> ladder = Rewards().GetMyRewardData().rewards;
    // Keys are compared by their number here; the kind of a new key is checked apart.
    const auto holdings = [] {
        const core::ZaridePlayerData& record = Data().zaridePlayerData;
        return std::tuple(record.coins, record.gems, InventoryManager::Instance->keyInventoryInfo.keys.size());
    };
    // Step 0 is due, so a claim for step 1 must change nothing.
    Rewards().OnAdsRewardSuccessfull(1);
    EXPECT_EQ(Rewards().currentAdRewardClaimStatus, 0) << "no step is skipped";
    for (int step = 0; step < static_cast<int>(ladder.size()); ++step) {
        const auto [coins, gems, keys] = holdings();
        Rewards().OnAdsRewardSuccessfull(step);
        const AdRewardData& reward = ladder[static_cast<size_t>(step)];
        const bool isGems = reward.typeOfReward == FreeRewardType::GEMS;
        const bool isCoins = reward.typeOfReward == FreeRewardType::COINS;
        // The whole triple is compared, so a reward that also changed one of the other holdings
        // would fail.
        EXPECT_EQ(holdings(), std::tuple(coins + (isCoins ? reward.amountOfReward : 0),
                                         gems + (isGems ? reward.amountOfReward : 0), keys + (reward.IsKey() ? 1 : 0)))
            << "step " << step;
        if (reward.IsKey()) {
            EXPECT_EQ(InventoryManager::Instance->keyInventoryInfo.keys.back().keyType,
                      static_cast<core::KeyType>(reward.KeyIndex()));
            // A key opens a popup, which has to be gone before the next step is claimed.
            player.TapWhenReady("buttonOK");
            player.UntilGone("buttonOK");
        }
    }
    EXPECT_EQ(Data().CurrentAdRewardClaimStatus.Get(), static_cast<int>(ladder.size()));
    // The free coins count as a reward too, so they must be collected before none is left.
    CollectCoins();
    EXPECT_FALSE(Rewards().IsAnyRewardAvailable());

    player.Restart();
    AwaitHome();
    EXPECT_FALSE(Rewards().IsAnyRewardAvailable()) << "the ladder stays climbed";
    Later(Rewards().freeRewardData.adRewardCycleResetTime);
    EXPECT_EQ(Rewards().currentAdRewardClaimStatus, 0);
    EXPECT_TRUE(Rewards().IsAnyRewardAvailable());
}

TEST_F(FreeRewards, ThePopupsCountdownsReadATimeTheMomentTheyShow) {
    core::UIManager::Instance->panelDailyRewardView->ShowView();
    player.Until("DailyRewardView");
    ASSERT_FALSE(player.Sees("ladderResetGroup")) << "no claim yet in this cycle";

    // No wait after the claims: a countdown that is blank until the next tick is what this guards.
    Rewards().OnAdsRewardSuccessfull(0);
    EXPECT_TRUE(player.Sees("ladderResetGroup"));
    // At least one digit or colon is required, so a blank text fails.
    EXPECT_THAT(player.TextOf("textLadderReset"), testing::MatchesRegex("[0-9:]+"));
    CollectCoins();
    EXPECT_THAT(player.TextOf("freeCoinsSlot/collectInText"), testing::MatchesRegex("[0-9:]+"));
}

TEST_F(FreeRewards, AnotherAccountKeepsNoneOfTheLastOnesTimes) {
    CollectCoins();
    ASSERT_FALSE(Rewards().isFreeCoinsAvailable);
    // The record of a player who never collected, as after a switch of account.
    Data().zaridePlayerData.freeRewardTimeData = "";
    // Takes the record in again as a login would, which must replace the times held from the
    // account before.
    Rewards().OnZarideDataFetched();
    EXPECT_TRUE(Rewards().isFreeCoinsAvailable);
    EXPECT_EQ(Data().zaridePlayerData.freeRewardTimeData, "!");

    // A video begins this player's cycle, with no cool-down beside it.
    Rewards().OnAdsRewardSuccessfull(0);
    // With the separator in front, nothing stands before it: the video has written its own time
    // but none for the coins.
    EXPECT_EQ(Data().zaridePlayerData.freeRewardTimeData.front(), FreeRewardManager::TIME_SEPERATOR);
}

}  // namespace
}  // namespace game::economy
