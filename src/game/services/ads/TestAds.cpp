/*
 * Wires four developer buttons to their actions when the component is constructed. A press on the
 * video or interstitial button loads an advertisement if none is ready, and a later press shows it
 * once it has loaded. The win button goes through the same counting as a finished match, so it may
 * bring no advertisement.
 */
#include "game/services/ads/TestAds.h"

#include "game/services/ads/AdManager.h"

namespace game::services {
namespace {

constexpr auto kAdTestScene = "RewardedVideoAdScene";

}  // namespace

TestAds::TestAds(GameObject& object) : Component(object) {
    Button(Find("buttonTestInterstitial")).OnClick(this, &TestAds::OnClickInterstitial);
    Button(Find("buttonTestVideo")).OnClick(this, &TestAds::OnClickVideo);
    Button(Find("buttonTestWin")).OnClick(this, [] { OnFB(true); });
    Button(Find("buttonTestNextScene")).OnClick(this, &TestAds::NextScene);
}

void TestAds::OnFB(bool isWin) {
    // The manager must be awake before a press, since that is when Instance is set.
    AdManager::Instance->ShowAdOnGameComplate(isWin, [] {});
}

void TestAds::OnClickInterstitial() {
    AdManager& ads = *AdManager::Instance;
    if (!ads.IsInterstitialLoaded()) return ads.LoadInterstitial();
    ads.ShowInterstitial([] {});
}

void TestAds::OnClickVideo() {
    AdManager& ads = *AdManager::Instance;
    if (!ads.IsVideoLoaded()) return ads.LoadRewardAd();
    ads.ShowRewardVideo(
        [](bool isSuccess) { Log::Info("Test video ended: {}", isSuccess ? "rewarded" : "left early"); });
}

void TestAds::NextScene() {
    // The game itself has no such scene, and a load of an unknown one would end the run.
    if (!Scenes::Exists(kAdTestScene)) return Log::Error("There is no scene named {} in this build", kAdTestScene);
    Scenes::Load(kAdTestScene);
}

}  // namespace game::services
