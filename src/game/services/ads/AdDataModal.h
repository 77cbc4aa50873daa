#pragma once

#include <boost/describe.hpp>

namespace game::services {

/// Which finished matches count towards a forced advertisement: none, wins or all.
BOOST_DEFINE_ENUM_CLASS(AdShow, NONE, WIN, CONTINUE)
BOOST_DEFINE_ENUM_CLASS(AdType, NONE, VIDEO, INTERSTITIAL, VIDEO_INTERSTITIAL)

struct AdDataModal {
    /// Whether the `count`th counted match is followed by an advertisement.
    bool IsDueAt(int count) const {
        if (count == startGameCount || adShow == AdShow::CONTINUE) return true;
        if (count < startGameCount || continuousGameCount == 0) return false;
        return (count - startGameCount) % continuousGameCount == 0;
    }

    /// Nothing is forced on a player with fewer games.
    int minGamesPlayed = 10;
    AdShow adShow = AdShow::WIN;
    int startGameCount = 2;
    /// The counted matches from one advertisement to the next: 0 for never again, -1 for every match.
    int continuousGameCount = 1;
    AdType adType = AdType::INTERSTITIAL;
    /// What the chest reveal's video gives.
    int numGems = 1;
    /// The chance that its button shows, in tenths, like `probExtraReward`.
    int probGems = 10;
    int numExtraReward = 0;
    int probExtraReward = 10;
    /// How many menu starts in a row may preload a video that nobody watches.
    int numberOfSessionToCachedAd = 3;
    /// How often each button shows in a run before chance decides.
    int fixExtraRewardButtonShow = 3;
    int fixGemsRewardButtonShow = 2;
};
BOOST_DESCRIBE_STRUCT(AdDataModal, (),
                      (minGamesPlayed, adShow, startGameCount, continuousGameCount, adType, numGems, probGems,
                       numExtraReward, probExtraReward, numberOfSessionToCachedAd, fixExtraRewardButtonShow,
                       fixGemsRewardButtonShow))

}  // namespace game::services
