#pragma once

#include "engine/services/Advertisements.h"
#include "game/core/views/BaseView.h"

namespace game::services {

/// The house advertisement: the game's own card with a countdown. It can be closed when the countdown ends; a video
/// can also be left before then, which forgoes its reward.
class HouseAdCard : public core::BaseView {
public:
    static constexpr auto kLayout = "services/HouseAdCard";
    static constexpr double kInterstitialSeconds = 3;
    static constexpr double kVideoSeconds = 10;

    explicit HouseAdCard(GameObject& object);

    using BaseView::ShowView;
    /// `onEnd` runs once, with whether the card was closed after its countdown.
    void ShowView(engine::Advertisement::Kind kind, std::function<void(bool)> onEnd);

    void Close() { End(true); }
    void Leave() { End(false); }

private:
    void Update() override;
    void End(bool isClosed);

    Text textCountdown{Find("textCountdown")};
    Widget buttonClose{Find("buttonClose")};
    Widget buttonLeave{Find("buttonLeave")};
    std::function<void(bool)> onEnd;
    double secondsLeft = 0;
};

}  // namespace game::services
