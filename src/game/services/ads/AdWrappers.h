#pragma once

#include "engine/services/Advertisements.h"
#include "game/Game.h"

namespace game::services {

/// One placement of the advertisement network, loaded and shown for `AdManager`, whose loaded flag it keeps in step
/// with its own. A showing pays only when the player closes it; one whose screen goes away first pays nothing.
class NetworkAd : public Component {
public:
    using Kind = engine::Advertisement::Kind;

    NetworkAd(GameObject& object, Kind kind);

    void Load();
    /// Does nothing unless one is loaded.
    void Show();
    bool IsLoaded() const { return isLoaded; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnNotice(engine::Advertisement::Notice notice);
    void SetLoaded(bool loaded);
    void Complete(bool isSuccess) const;

    const Kind kind;
    std::unique_ptr<engine::Advertisement> advertisement;
    bool isLoaded = false;
    bool didClose = false;
};

class FacebookInterstitialAd : public NetworkAd {
public:
    explicit FacebookInterstitialAd(GameObject& object) : NetworkAd(object, Kind::Interstitial) {}

    void LoadInterstitial() { Load(); }
    void ShowInterstitial() { Show(); }
};

class FacebookRewardedVideoAd : public NetworkAd {
public:
    explicit FacebookRewardedVideoAd(GameObject& object) : NetworkAd(object, Kind::RewardedVideo) {}

    void LoadRewardedVideo() { Load(); }
    void ShowRewardedVideo() { Show(); }
};

}  // namespace game::services
