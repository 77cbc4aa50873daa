/*
 * Settings decide when advertisements are loaded, forced after a match or offered by a button, and
 * two child components do the loading and showing. ShowRewardVideo and ShowInterstitial store
 * their callback, start the showing and return; the matching Complate method runs that callback
 * when the showing ends. The loaded flags are written by those components and only read here.
 * Local reminders are switched off from the start of a showing until its completion.
 */
#include "game/services/ads/AdManager.h"

#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/services/ads/AdWrappers.h"
#include "game/services/ads/VideoSearch.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/Purchaser.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::services {
namespace {

constexpr const char* kRupees = "INR";
constexpr int kChanceDraws = 10;

const core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

bool IsRemoveAdPurchased() {
    return Record().iapPacks.isRemoveAdPurchased;
}

/// One decision of an optional button: the first `alwaysShown` in a run show, and then chance decides.
bool DecideButton(int& decisions, int alwaysShown, int chanceInTenths) {
    ++decisions;
    const int draw = Random::Range(1, kChanceDraws + 1);
    // With 3 always shown and a chance of 4, decisions 1 to 3 show whatever the draw is, and from
    // the fourth on a draw of 1 to 4 is needed.
    return chanceInTenths >= draw || alwaysShown >= decisions;
}

}  // namespace

AdManager::AdManager(GameObject& object)
    : Component(object),
      facebookRewardedVideoAd(&gameObject.CreateChild("RewardedVideo").Add<FacebookRewardedVideoAd>()),
      facebookInterstitialAd(&gameObject.CreateChild("Interstitial").Add<FacebookInterstitialAd>()),
      videoSearch(&gameObject.Add<VideoSearch>()) {}

void AdManager::SetAdDataModel(const AdDataModal& standard, const AdDataModal& regional) {
    adDataModal = standard;
    // The standard settings hold until the check ends. Restarting replaces a check still waiting
    // from an earlier call, which could otherwise put its older regional settings over the new
    // ones.
    Restart(regionCheck, UseWhereRupeesArePaid(regional));
}

// Taken by value because the routine outlives the call that passed the settings in; a reference
// could dangle while it waits.
Routine AdManager::UseWhereRupeesArePaid(AdDataModal regional) {
    co_await Until([] { return Purchaser::IsInitialized(); });
    co_await NextFrame();
    const ProductData* coins =
        IAPManager::Instance ? IAPManager::Instance->GetProductData(ProductType::Carrom_Coins1) : nullptr;
    const engine::Store::Product* product = coins ? Purchaser::FindProduct(coins->productId) : nullptr;
    if (product && product->isoCurrencyCode == kRupees) adDataModal = regional;
}

void AdManager::LoadAds() {
    const bool wantsInterstitial =
        adDataModal.adType == AdType::INTERSTITIAL || adDataModal.adType == AdType::VIDEO_INTERSTITIAL;
    if (!isInterstitialLoaded && adDataModal.adShow != AdShow::NONE && wantsInterstitial && !IsRemoveAdPurchased() &&
        Record().totalGames >= adDataModal.minGamesPlayed) {
        LoadInterstitial();
    }
    // With a limit of 3, stored counts of 0, 1 and 2 each load a video and raise the count; at 3
    // preloading stops until a completion resets it.
    if (!isVideoLoaded && NumberOfNoWatchAdSessionCount < adDataModal.numberOfSessionToCachedAd) {
        NumberOfNoWatchAdSessionCount = NumberOfNoWatchAdSessionCount + 1;
        LoadRewardAd();
    }
}

bool AdManager::CountMatch(bool isWin) {
    if (Record().totalGames < adDataModal.minGamesPlayed) return false;
    switch (adDataModal.adShow) {
        case AdShow::WIN:
            if (!isWin) return false;
            break;
        case AdShow::CONTINUE: break;
        case AdShow::NONE: return false;
    }
    // Under WIN a loss has returned by now, so it neither counts nor brings an advertisement. With
    // a start of 2 and an interval of 3, the counted wins 2, 5 and 8 are due.
    ++currentGameCount;
    return true;
}

void AdManager::ShowAdOnGameComplate(bool isWin, Action callback) {
    onAdComplate = std::move(callback);
    const bool isCounted = CountMatch(isWin);
    // The callback leaves the member before it runs, so a callback that reports another match
    // finds the member free.
    if (isCounted && adDataModal.IsDueAt(currentGameCount)) return ShowAd(std::exchange(onAdComplate, {}));
    Call(std::exchange(onAdComplate, {}));
}

void AdManager::ShowAd(Action callback) {
    constexpr const char* place = "on_game_complete";
    const auto showVideo = [&] {
        LogEvent_TotalAds("push", true, place);
        // The callback is captured by copy, since it can run after this method has returned.
        // Whether the video was watched is ignored: the game goes on either way.
        ShowRewardVideo([callback](bool) { Call(callback); });
    };
    const auto showInterstitial = [&] {
        LogEvent_TotalAds("push", true, place);
        ShowInterstitial(callback);
    };
    switch (adDataModal.adType) {
        case AdType::INTERSTITIAL:
            if (IsInterstitialLoaded()) return showInterstitial();
            break;
        case AdType::VIDEO:
            if (IsVideoLoaded()) return showVideo();
            break;
        case AdType::VIDEO_INTERSTITIAL:
            if (IsVideoLoaded()) return showVideo();
            if (IsInterstitialLoaded()) return showInterstitial();
            break;
        case AdType::NONE: return Call(callback);
    }
    LogEvent_TotalAds("push", false, place);
    Call(callback);
}

void AdManager::ShowVideoAd(bool isFirstTimeCheck, std::function<void(bool)> callback, std::string place) {
    videoSearch->ShowVideoAd(isFirstTimeCheck, {.place = std::move(place), .onComplete = std::move(callback)});
}

bool AdManager::IsVideoLoaded() const {
    return isVideoLoaded;
}

void AdManager::LoadRewardAd() {
    facebookRewardedVideoAd->LoadRewardedVideo();
}

void AdManager::ShowRewardVideo(std::function<void(bool)> callback) {
    onVideoComplete = std::move(callback);
    // With nothing to show, the completion still runs, so the caller gets its answer, false.
    if (!IsVideoLoaded()) return ComplateRewardVideo(false);
    // The pause that the video causes is not the player leaving the game.
    LocalNotificationManager::AllowReminders(false);
    facebookRewardedVideoAd->ShowRewardedVideo();
}

void AdManager::ComplateRewardVideo(bool isSuccess) {
    NumberOfNoWatchAdSessionCount = 0;
    // A failed load also arrives here, with no showing under way; there is then no callback to
    // run, and reminders stay as they are.
    if (!onVideoComplete) return;
    LocalNotificationManager::AllowReminders(true);
    // Emptying the member first lets the callback start another video, whose own callback would
    // otherwise be wiped.
    std::exchange(onVideoComplete, {})(isSuccess);
}

bool AdManager::IsInterstitialLoaded() const {
    return isInterstitialLoaded;
}

void AdManager::LoadInterstitial() {
    facebookInterstitialAd->LoadInterstitial();
}

void AdManager::ShowInterstitial(Action callback) {
    onInterstitialComplete = std::move(callback);
    if (!IsInterstitialLoaded()) return ComplateInterstitialAd();
    LocalNotificationManager::AllowReminders(false);
    facebookInterstitialAd->ShowInterstitial();
}

void AdManager::ComplateInterstitialAd() {
    if (!onInterstitialComplete) return;
    LocalNotificationManager::AllowReminders(true);
    std::exchange(onInterstitialComplete, {})();
}

bool AdManager::IsShowFreeGemsButton() {
    return DecideButton(currentFixGemsRewardButtonShow, adDataModal.fixGemsRewardButtonShow, adDataModal.probGems);
}

bool AdManager::IsShowExtraCoinButton() {
    // Outside an online game this returns before a decision is counted, so the guaranteed showings
    // are not used up.
    if (!core::GameManager::Instance || !core::GameManager::Instance->IsOnlineGame()) return false;
    return DecideButton(currentFixExtraRewardButtonShow, adDataModal.fixExtraRewardButtonShow,
                        adDataModal.probExtraReward);
}

void AdManager::LogEvent_TotalAds(std::string_view type, bool isSuccess, std::string_view place) {
    FlurryManager::LogEvent("Total_Ads",
                            {{"adType", type}, {"status", isSuccess ? "success" : "fail"}, {"place", place}});
}

}  // namespace game::services
