#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::services {
class VideoSearch;
}

namespace game::shop {

/// Coins for a video, offered to a player who cannot pay the first room's fee.
class WatchAdRewardView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/WatchAdRewardView";
    static constexpr int kRewardCoins = 600;

    explicit WatchAdRewardView(GameObject& object);

    void ShowView() override { popUpAnimation->ShowView(); }
    void HideView() override { popUpAnimation->HideView(); }

private:
    void OnEnable() override;
    void OnWatchAd();
    void onVideoComplated(bool isCompleted);
    void OnClose();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    /// Ends with the popup, and takes "Finding Ad..." away with it.
    Ref<services::VideoSearch> videoSearch;
};

}  // namespace game::shop
