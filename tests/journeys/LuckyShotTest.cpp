#include <gmock/gmock.h>

#include "app/Application.h"
#include "engine/render/Camera.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/challenge/luckyshot/ChallengeSceneMainView.h"
#include "game/challenge/luckyshot/ChallengeSceneManager.h"
#include "game/challenge/luckyshot/ChallengeScenePlayer.h"
#include "game/challenge/luckyshot/ChallengeUIManager.h"
#include "game/challenge/luckyshot/LuckyShotView.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/challenge/luckyshot/TargetZone.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/shop/results/CommonWinLoseAnimation.h"
#include "player/MenuPlay.h"
#include "player/Player.h"
#include "player/Screens.h"

namespace game::challenge {
namespace {

using core::DataManager;

DataManager& Data() {
    return *DataManager::Instance;
}

SkillShotManager& Manager() {
    return *SkillShotManager::Instance;
}

LuckyShotChallengeMode& Mode() {
    return *ChallengeSceneManager::Instance->luckyShotChallengeMode;
}

constexpr auto kShootHint = "Pull back from the striker to shoot";

/// A guest on the home screen, with ways into Lucky Shot and out of it.
class LuckyShotPlay {
protected:
    explicit LuckyShotPlay(support::PlayerOptions options = {}) : player(std::move(options)) {}

    void EnterAsGuest() {
        support::SkipFirstTimeGuidance();
        player.TapWhenReady("buttonGuest");
        AwaitHome();
    }

    void AwaitHome() {
        player.Until("HomeView");
        player.UntilGone("LoadingPercentage");
        player.Wait(1);
        if (!player.CanTap("buttonSettings")) player.Back();
        player.Wait(0.6);
    }

    /// From the home screen to the popup that opens the visit.
    void Enter(std::string_view popup) {
        player.TapWhenReady("skillShotButton");
        player.Until(fmt::format("{}/button", popup), 30);
        EXPECT_FALSE(player.Sees("shootHint")) << "during the set-up and under its popup";
        player.TapWhenReady(fmt::format("{}/button", popup));
    }

    void Leave() {
        player.TapWhenReady("backButton");
        AwaitHome();
    }

    /// Pulls straight back from the queen by that share of the pull, and lets go.
    void Shoot(float share) {
        player.WaitUntil([] { return Mode().targetZone->gameObject.IsActive(); }, "the aiming");
        player.Wait(0.5);
        EXPECT_TRUE(player.Sees("shootHint"));
        const Camera& camera = *core::CameraManager::Instance->mainCamera;
        const Vec2 striker = ChallengeSceneManager::Instance->playerStriker->gameObject.Position();
        const Vec2 queen = board::Carrom::Instance->coinKing->gameObject.Position();
        const Vec2 range = board::StrikerSettings::Get().distanceRangeFromStrikerForPower;
        const Vec2 pull = -Normalized(queen - striker) * Lerp(range.x, range.y, share);
        player.Press(support::Player::FromCanvas(camera.WorldToScreenPoint(striker)));
        player.MoveTo(support::Player::FromCanvas(camera.WorldToScreenPoint(striker + pull)));
        player.Wait(0.3);
        player.Release();
        player.WaitUntil([] { return Mode().ChallengeResult() != -1 || IsIdle(); }, "the rest", 30);
    }

    static bool BannerShows() {
        const GameObject& banner =
            ChallengeUIManager::Instance->panelChallengeSceneMainView->challengeSceneMessageView->gameObject;
        return banner.IsActiveInHierarchy() && std::get<double>(banner.Item().Get("spread")) > 0;
    }

    static bool IsIdle() {
        return ChallengeSceneManager::Instance->challengeScenePlayer->actionHandler->currentAction ==
               ChallengeSceneManager::Instance->challengeScenePlayer->actionHandler->nullAction.Get();
    }

    /// How far past the rings' centre the queen stopped, along the shot.
    static float Overshoot() {
        const Vec2 target = Mode().targetZone->gameObject.Position();
        const Vec2 from = Mode().currentChallengeData.strikerPos.GetVector3();
        const Vec2 queen = board::Carrom::Instance->coinKing->gameObject.Position();
        return glm::dot(queen - target, Normalized(target - from));
    }

    /// The free shot is due again, on the same layout as the last one.
    void AnotherFreeShot(int cursor) {
        Data().serverDateTime += std::chrono::hours(5);
        Manager().CurrentSkillShotChallengeIndex(cursor);
    }

    /// Shoots free shots on one layout until one rests the queen in a ring, and returns its pull.
    float FindAWinningPull() {
        const int cursor = Manager().CurrentSkillShotChallengeIndex();
        float low = board::StrikerSettings::Get().minPowerOffset;
        float high = 1;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const float share = (low + high) / 2;
            Enter("SkillShotPopUp");
            Shoot(share);
            if (Mode().ChallengeResult() >= 0) return share;
            (Overshoot() > 0 ? high : low) = share;
            player.Until("PlatinumShotPopUp/button");
            Leave();
            AnotherFreeShot(cursor);
        }
        throw std::runtime_error("no pull rests the queen in a ring");
    }

    support::Player player;
};

class LuckyShot : public LuckyShotPlay, public testing::Test {
protected:
    void SetUp() override { EnterAsGuest(); }
};

TEST_F(LuckyShot, AMissPaysNothingAndTheQueenInARingPaysItsReward) {
    const int coins = Data().zaridePlayerData.coins;
    const int gems = Data().zaridePlayerData.gems;
    Enter("SkillShotPopUp");
    Shoot(board::StrikerSettings::Get().minPowerOffset + 0.01f);
    EXPECT_EQ(Mode().ChallengeResult(), -1);
    player.WaitUntil([&] { return player.Reads("Oops !"); }, "the banner", 5);
    player.Until("PlatinumShotPopUp/button");
    EXPECT_FALSE(player.Reads(kShootHint)) << "under the offer";
    EXPECT_EQ(Data().zaridePlayerData.coins, coins);
    EXPECT_EQ(Data().zaridePlayerData.gems, gems);
    EXPECT_FALSE(Manager().IsFreeSkillShotAvailable());
    Leave();

    AnotherFreeShot(Manager().CurrentSkillShotChallengeIndex() - 1);
    FindAWinningPull();
    const int ring = Mode().ChallengeResult();
    const BaseLuckyShotReward reward = Manager().GetRewards(LuckyShotChallengeType::SKILL_SHOT).at(ring);
    player.WaitUntil([&] { return player.Reads("Nice Shot !"); }, "the banner", 5);
    // The popup keeps the banner's time, whatever the banner's own leaving takes.
    int frames = 0;
    for (; !player.Sees("RewardCollectView") && frames < 600; ++frames) player.Step();
    EXPECT_NEAR(frames / 60.0, 2.584, 2.0 / 60);
    const bool isCoins = reward.rewardType == core::RewardType::COINS;
    EXPECT_EQ(Data().zaridePlayerData.coins, coins + (isCoins ? reward.amountOfReward : 0));
    EXPECT_EQ(Data().zaridePlayerData.gems, gems + (isCoins ? 0 : reward.amountOfReward));
    // The balance shows the reward only as it is collected, counting up to the record's.
    player.Until("textCoins");
    EXPECT_EQ(player.TextOf("textCoins"),
              std::to_string(Data().zaridePlayerData.coins - (isCoins ? reward.amountOfReward : 0)));
    // The banner would last a while longer; it closes before the popup opens, and the balance stands in the title's
    // place, so that nothing shows through the popup or the balance as they fade in.
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        EXPECT_FALSE(BannerShows());
        EXPECT_TRUE(player.Sees("topBar"));
        EXPECT_FALSE(player.Sees("title"));
        player.Step();
    }
    player.Until("collectButton");
    player.Wait(1.1);
    EXPECT_FALSE(player.Sees("CommonWinLoseAnimation"));
    EXPECT_FALSE(player.Reads(kShootHint));
    player.TapWhenReady("collectButton");
    player.Wait(2.7);
    EXPECT_EQ(player.TextOf(isCoins ? "textCoins" : "textGems"),
              std::to_string(isCoins ? Data().zaridePlayerData.coins : Data().zaridePlayerData.gems));
    player.UntilGone("topBar", 5);
    EXPECT_TRUE(player.Sees("title"));
    // The result card ticks the ring that has paid, and then the pack is offered.
    player.Until(fmt::format("SkillShotPopUp/ring{}/correctImage", ring), 10);
    EXPECT_EQ(player.Sees(fmt::format("SkillShotPopUp/ring{}/correctImage", (ring + 1) % 3)), false);
    player.Until("PlatinumShotPopUp/button", 20);
}

TEST_F(LuckyShot, TheHomeButtonCountsDownToTheNextFreeShotAcrossARestart) {
    ASSERT_TRUE(player.Sees("availableText"));
    Enter("SkillShotPopUp");
    Shoot(board::StrikerSettings::Get().minPowerOffset + 0.01f);
    player.Until("PlatinumShotPopUp/button");
    Leave();
    ASSERT_TRUE(player.Sees("resetTimeText"));
    const std::string before = player.TextOf("resetTimeText");
    EXPECT_THAT(before, testing::MatchesRegex("0[34]:[0-5][0-9]:[0-5][0-9]"));
    player.Wait(3);
    EXPECT_LT(player.TextOf("resetTimeText"), before);

    player.Restart();
    AwaitHome();
    EXPECT_FALSE(player.Sees("availableText"));
    ASSERT_TRUE(player.Sees("resetTimeText"));
    EXPECT_THAT(player.TextOf("resetTimeText"), testing::MatchesRegex("0[34]:[0-5][0-9]:[0-5][0-9]"));
}

TEST_F(LuckyShot, PaidShotsCountDownAndKeepTheirRingsAndLayoutWhenLeft) {
    const float pull = FindAWinningPull();
    player.TapWhenReady("collectButton");
    player.Until("PlatinumShotPopUp/button", 20);
    // Without shots nothing starts; a purchase grants the pack at once, and only its message box starts a shot.
    ChallengeUIManager::Instance->panelLuckyShotView->OnPlayPlatinumShots();
    EXPECT_EQ(Manager().skillShotPlayerData().numberOfPlatinumShots, 0);
    EXPECT_TRUE(IsIdle());
    const int layout = Manager().skillShotPlayerData().platinumShotChallengeIndex;
    player.App().store.autoAnswer = true;
    player.TapWhenReady("PlatinumShotPopUp/button");
    player.WaitUntil([this] { return player.Reads("Platinum shots purchased Successfully"); }, "the purchase");
    EXPECT_EQ(Manager().skillShotPlayerData().numberOfPlatinumShots, 3);
    EXPECT_EQ(Manager().skillShotPlayerData().platinumShotTargetInfo, "1$1$1");
    EXPECT_TRUE(IsIdle());
    player.TapWhenReady("buttonOK");
    EXPECT_FALSE(IsIdle());
    EXPECT_EQ(Mode().luckyShotChallengeType, LuckyShotChallengeType::PLATINUM_SHOT);
    Shoot(pull);
    const int ring = Mode().ChallengeResult();
    ASSERT_GE(ring, 0);
    player.TapWhenReady("collectButton");
    player.Until("PlatinumShotPopUp/button", 20);
    EXPECT_EQ(player.TextOf("buttonAmount"), " 2");
    Leave();
    // The result saved the pack as it stands, so quitting the game keeps it.
    player.Restart();
    AwaitHome();

    const core::SkillShotPlayerData& part = *Data().zaridePlayerData.skillShotPlayerData;
    EXPECT_EQ(part.numberOfPlatinumShots, 2);
    EXPECT_EQ(part.platinumShotTargetInfo[2 * ring], '0');
    EXPECT_EQ(part.platinumShotChallengeIndex, layout);

    Enter("PlatinumShotPopUp");
    EXPECT_EQ(player.TextOf("buttonAmount"), " 2");
    EXPECT_FALSE(Mode().targetZone->zones[ring]->gameObject.IsActive());
    EXPECT_EQ(Mode().currentChallengeData.mainTargetPos.x, Manager().GetLuckyShotChallengeData(layout).mainTargetPos.x);
}

// The collect popup on a screen of 16:9 and a taller one, in each language.
class LuckyShotOnScreen : public LuckyShotPlay, public testing::TestWithParam<support::Screen> {
protected:
    LuckyShotOnScreen() : LuckyShotPlay(GetParam().Options()) {}

    void SetUp() override { EnterAsGuest(); }
};

TEST_P(LuckyShotOnScreen, TheBalanceComesInOverNothingElseAsTheRewardIsOffered) {
    FindAWinningPull();
    for (int frame = 0; !player.Sees("RewardCollectView"); ++frame) {
        ASSERT_LT(frame, 600) << "the collect popup";
        player.Step();
    }
    // The rings' rewards leave as the balance comes: never do the two lie over each other.
    for (int frame = 0; frame < 40; ++frame, player.Step()) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        ASSERT_TRUE(player.Sees("topBar"));
        for (const std::string_view balance : {"coinBalance", "gemBalance"}) {
            for (int ring = 0; ring < 3; ++ring) {
                const std::string cell = fmt::format("SkillShotRewardInfoUI/ring{}", ring);
                if (!player.Sees(cell)) continue;
                EXPECT_FALSE(support::Overlap(player.PlaceOf(balance), player.PlaceOf(cell)))
                    << balance << ", " << cell;
            }
        }
    }
    EXPECT_FALSE(player.Sees("SkillShotRewardInfoUI/ring0"));
    EXPECT_EQ(player.PlaceOf("coinBalance").origin.y, 44);
    EXPECT_EQ(player.PlaceOf("gemBalance").origin.y, 44);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LuckyShotOnScreen, support::EveryScreen(), support::ScreenName);

}  // namespace
}  // namespace game::challenge
