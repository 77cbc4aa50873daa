#pragma once

#include "game/Game.h"
#include "game/core/data/Preference.h"
#include "game/services/ads/AdDataModal.h"

namespace game::services {

class FacebookInterstitialAd;
class FacebookRewardedVideoAd;
class VideoSearch;

/// Decides when an advertisement is loaded, forced or offered.
class AdManager : public Component {
public:
    static inline Ref<AdManager> Instance;

    explicit AdManager(GameObject& object);

    /// The regional settings take over once the store turns out to price in rupees.
    void SetAdDataModel(const AdDataModal& standard, const AdDataModal& regional);
    void LoadAds();
    /// The callback always runs, after an advertisement or at once.
    void ShowAdOnGameComplate(bool isWin, Action callback);

    /// When no video is found the player is told so and the callback is dropped. A screen whose search should end
    /// with it adds a `VideoSearch` of its own instead.
    void ShowVideoAd(bool isFirstTimeCheck, std::function<void(bool)> callback, std::string place);

    bool IsVideoLoaded() const;
    void LoadRewardAd();
    void ShowRewardVideo(std::function<void(bool)> callback);
    void ComplateRewardVideo(bool isSuccess);

    bool IsInterstitialLoaded() const;
    void LoadInterstitial();
    void ShowInterstitial(Action callback);
    void ComplateInterstitialAd();

    // Each call is one decision.
    bool IsShowFreeGemsButton();
    bool IsShowExtraCoinButton();

    static void LogEvent_TotalAds(std::string_view type, bool isSuccess, std::string_view place);

    AdDataModal adDataModal;
    // Kept by the wrappers.
    bool isInterstitialLoaded = false;
    bool isVideoLoaded = false;

private:
    void Awake() override { Instance = this; }
    Routine UseWhereRupeesArePaid(AdDataModal regional);
    bool CountMatch(bool isWin);
    void ShowAd(Action callback);

    Ref<FacebookRewardedVideoAd> facebookRewardedVideoAd;
    Ref<FacebookInterstitialAd> facebookInterstitialAd;
    Ref<VideoSearch> videoSearch;
    core::Preference<int> NumberOfNoWatchAdSessionCount{"NumberOfNoWatchAdSessionCount"};
    RoutineHandle regionCheck;
    int currentGameCount = 0;
    int currentFixExtraRewardButtonShow = 0;
    int currentFixGemsRewardButtonShow = 0;
    Action onInterstitialComplete;
    std::function<void(bool)> onVideoComplete;
    Action onAdComplate;
};

}  // namespace game::services
