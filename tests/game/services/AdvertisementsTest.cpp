/*
 * Drives the advertisement manager through a network that does nothing by itself: the test reports
 * each load, closing or failure, and counts what the manager asks for in return. `Bench` puts
 * manager, player data and network into one world, and `Notice` delivers a report and then steps
 * that world. The tests cover when an advertisement is forced after a match, when a video pays,
 * how often the optional buttons show and when the manager loads ahead. The last one checks the
 * test panel's change of scene on its own.
 */
#include <gmock/gmock.h>

#include "engine/services/Advertisements.h"
#include "game/core/data/DataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/TestAds.h"
#include "support/TestWorld.h"

namespace {

using namespace game;
using namespace game::services;
using engine::Advertisement;
using testing::ElementsAre;

/// A network whose advertisements the test loads, shows and ends by hand.
class HandNetwork final : public engine::Advertisements {
public:
    struct Ad final : Advertisement {
        explicit Ad(Listener listener) : listener(std::move(listener)) {}
        void Load() override { ++loads; }
        void Show() override { ++shows; }

        Listener listener;
        int loads = 0;
        int shows = 0;
    };

    std::unique_ptr<Advertisement> Create(Advertisement::Kind kind, std::string,
                                          Advertisement::Listener listener) override {
        // The caller owns the advertisement, and the network keeps a bare pointer to the latest of
        // each kind. The pointers are valid only as long as the manager keeps what it was given.
        auto ad = std::make_unique<Ad>(std::move(listener));
        (kind == Advertisement::Kind::Interstitial ? interstitial : video) = ad.get();
        return ad;
    }

    Ad* interstitial = nullptr;
    Ad* video = nullptr;
};

/// The manager on a network of its own, for a player with ten games.
class Bench {
public:
    // Ten games is the least with which these tests see a forced advertisement; with nine there is
    // none.
    Bench() { data.zaridePlayerData.totalGames = 10; }

    void Notice(HandNetwork::Ad& ad, Advertisement::Notice notice) {
        ad.listener(notice);
        // The step lets work that the manager puts off until the next frame happen before the test
        // looks.
        test.Step();
    }

    /// The counted matches after which a forced advertisement showed, of twelve.
    std::vector<int> ForcedAdvertisements(bool isWin) {
        std::vector<int> shown;
        for (int match = 1; match <= 12; ++match) {
            // Reported before every match, so a missing advertisement is the manager's decision
            // and not a lack of supply.
            Notice(*network.interstitial, Advertisement::Notice::Loaded);
            const int before = network.interstitial->shows;
            bool isDone = false;
            ads.ShowAdOnGameComplate(isWin, [&] { isDone = true; });
            // A higher count means that this match forced one. Its result must then wait until the
            // advertisement has ended, whereas a match without one must report at once, which the
            // check after this block covers for both.
            if (network.interstitial->shows > before) {
                EXPECT_FALSE(isDone) << "the result shows before the advertisement ends";
                shown.push_back(match);
                Notice(*network.interstitial, Advertisement::Notice::Closed);
                Notice(*network.interstitial, Advertisement::Notice::Destroyed);
            }
            EXPECT_TRUE(isDone) << "match " << match;
        }
        return shown;
    }

    HandNetwork network;
    support::TestWorld test;
    // The value is never the point. The comma expression registers the network while the members
    // are being built, after the network and the world and before the manager. Moving this member
    // would give the manager a world without a network.
    const bool isProvided = (test.world.Provide<engine::Advertisements>(network), true);
    core::DataManager& data = test.Root().Add<core::DataManager>();
    AdManager& ads = test.Root().Add<AdManager>();
};

class Advertisements : public testing::Test, protected Bench {};

TEST(ForcedAdvertisements, FollowTheCountedMatchesThatTheSettingsName) {
    struct Case {
        AdDataModal settings;
        bool isWin = true;
        int totalGames = 10;
        std::vector<int> shown;
    };
    // With a count of 3 the first falls after match 2 and then after every third: 2, 5, 8, 11. A
    // count of 0 gives one and no more, and -1 gives one after each match from the second on.
    // `CONTINUE` starts with the first match and also follows a defeat, where the default settings
    // show nothing, but it does not lift the demand for ten games.
    const std::vector<Case> cases{
        {{}, true, 10, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{.continuousGameCount = 0}, true, 10, {2}},
        {{.continuousGameCount = 3}, true, 10, {2, 5, 8, 11}},
        {{.continuousGameCount = -1}, true, 10, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{.adShow = AdShow::CONTINUE}, false, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{}, false, 10, {}},
        {{.adShow = AdShow::NONE}, true, 10, {}},
        {{.adShow = AdShow::CONTINUE}, true, 9, {}},
    };
    for (const Case& each : cases) {
        // A new bench for each case, since the manager counts matches across calls.
        Bench bench;
        bench.data.zaridePlayerData.totalGames = each.totalGames;
        bench.ads.adDataModal = each.settings;
        EXPECT_EQ(bench.ForcedAdvertisements(each.isWin), each.shown)
            << "continuous " << each.settings.continuousGameCount << ", games " << each.totalGames;
    }
}

TEST_F(Advertisements, AVideoPaysOnlyWhenItIsClosed) {
    std::vector<bool> results;
    const auto watch = [&](std::vector<Advertisement::Notice> ending) {
        Notice(*network.video, Advertisement::Notice::Loaded);
        ads.ShowRewardVideo([&](bool isSuccess) { results.push_back(isSuccess); });
        for (const auto notice : ending) Notice(*network.video, notice);
    };
    using enum Advertisement::Notice;
    // Closing pays, and the destruction that follows must not answer a second time. The next two
    // end without closing and both answer false.
    watch({Impression, Closed, Destroyed});
    watch({Impression, Destroyed});
    watch({Failed});
    EXPECT_THAT(results, ElementsAre(true, false, false));
    // Each ending asks for the next video, except a failure, which waits for the manager.
    EXPECT_EQ(network.video->loads, 2);
    EXPECT_FALSE(ads.IsVideoLoaded());
}

TEST_F(Advertisements, TheOptionalButtonsShowAsOftenAsTheSettingsSay) {
    // The first two requests are granted by the fixed number. After that chance decides, and a
    // probability of 0 makes its answer certain.
    ads.adDataModal = {.probGems = 0, .fixGemsRewardButtonShow = 2};
    std::vector<bool> decisions;
    decisions.reserve(4);
    for (int i = 0; i < 4; ++i) decisions.push_back(ads.IsShowFreeGemsButton());
    EXPECT_THAT(decisions, ElementsAre(true, true, false, false));
    // No online match is under way.
    EXPECT_FALSE(ads.IsShowExtraCoinButton());
}

TEST_F(Advertisements, PreloadAVideoOnlyWhileOneIsWatchedAndAnInterstitialOnlyWhereOneMayBeForced) {
    using enum Advertisement::Notice;
    for (int start = 0; start < 4; ++start) ads.LoadAds();
    // The fourth start loads no video, because three were loaded ahead and none was watched.
    // Interstitials have no such limit and load all four times.
    EXPECT_EQ(network.video->loads, 3);
    EXPECT_EQ(network.interstitial->loads, 4);

    // A video watched to its end lets the next menu starts preload again.
    Notice(*network.video, Loaded);
    ads.ShowRewardVideo([](bool) {});
    Notice(*network.video, Closed);
    ads.LoadAds();
    // Closing the video asks for the fourth load by itself, and the menu start after it is allowed
    // again and makes the fifth.
    EXPECT_EQ(network.video->loads, 5);

    data.zaridePlayerData.iapPacks.isRemoveAdPurchased = true;
    ads.LoadAds();
    // Taken back so that the second start is held up by the nine games alone. The five
    // interstitials are the four from the loop and the one after the video; neither of these two
    // starts adds another.
    data.zaridePlayerData.iapPacks.isRemoveAdPurchased = false;
    data.zaridePlayerData.totalGames = 9;
    ads.LoadAds();
    EXPECT_EQ(network.interstitial->loads, 5);
}

TEST(TestAdsPanel, OpensTheNetworksTestSceneOnlyWhereTheBuildHasIt) {
    for (const bool isBuilt : {true, false}) {
        support::TestWorld test;
        if (isBuilt) engine::Scenes::Register({"RewardedVideoAdScene", 2, [](engine::GameObject&) {}});
        // Declared before the listener, which writes into it, so that it outlives the listener at
        // the end of each pass.
        std::vector<std::string> errors;
        const engine::Log::Listener listener([&](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) errors.emplace_back(line);
        });
        TestAds::NextScene();
        test.Step();
        EXPECT_EQ(engine::Scenes::Active().name, isBuilt ? "RewardedVideoAdScene" : "");
        // A build without the scene must say so with exactly one error, and a build with it must
        // log none.
        EXPECT_EQ(errors.size(), isBuilt ? 0 : 1) << isBuilt;
    }
}

}  // namespace
