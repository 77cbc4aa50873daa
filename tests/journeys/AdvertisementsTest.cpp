/*
 * Plays the video offer on a chest's reward screen through the whole application. The fixture logs
 * in as a guest, opens a gold chest by direct call and taps through its cards until the free gems
 * button can be used. One test then watches a video to its end and the other hides the screen
 * while a video is still being searched for.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/economy/rewards/BaseRewardData.h"
#include "game/services/ads/AdManager.h"
#include "game/shop/reveal/RewardsClaimView.h"
#include "player/Player.h"

namespace game::services {
namespace {

core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

class ChestVideo : public testing::Test {
protected:
    ChestVideo() {
        player.TapWhenReady("buttonGuest");
        player.Until("HomeView");
        player.UntilGone("LoadingPercentage");
        player.Wait(1.2);
        AdManager::Instance->adDataModal.fixGemsRewardButtonShow = 10;
        core::CommonUIManager::Instance->rewardsClaimView->OnRewardsClaim(
            {economy::CurrencyReward(core::RewardType::COINS, 10)}, core::ChestType::GOLD);
        while (!player.Sees("cardShowAnimation")) player.TapWhenReady("buttonTapChest");
        player.WaitUntil([this] { return player.CanTap("buttonFreeGems"); }, "the final layout");
    }

    support::Player player;
};

TEST_F(ChestVideo, PaysItsGemsWhenClosed) {
    // Noted before the video, so that the payment is checked as a difference and not against a
    // fixed balance.
    const int gems = Record().gems;
    player.TapWhenReady("buttonFreeGems");
    player.TapWhenReady("buttonClose", 15);
    player.WaitUntil([this] { return player.Reads("You Got !"); }, "the gems");
    EXPECT_EQ(Record().gems, gems + AdManager::Instance->adDataModal.numGems);
    EXPECT_FALSE(player.Sees("buttonFreeGems"));
}

TEST_F(ChestVideo, EndsItsSearchWithTheScreen) {
    player.App().advertisements.hasFill = false;
    // Both settings are needed: with no fill alone, a video marked as loaded could still be shown.
    AdManager::Instance->isVideoLoaded = false;
    player.TapWhenReady("buttonFreeGems");
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Finding Ad..."));
    core::CommonUIManager::Instance->rewardsClaimView->gameObject.SetActive(false);
    // Gives an unfinished search time to end, so a late failure message would be caught here.
    player.Wait(6);
    EXPECT_FALSE(player.Sees("ProcessView"));
    EXPECT_FALSE(player.Reads("No Ads Found!"));
}

}  // namespace
}  // namespace game::services
