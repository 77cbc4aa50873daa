/*
 * Runs the countdown card: `ShowView` arms it, `Update` counts down and swaps the leave button for
 * the close button, and `End` hides it and reports how it ended.
 */
#include "game/services/house/HouseAdCard.h"

namespace game::services {

HouseAdCard::HouseAdCard(GameObject& object) : BaseView(object) {
    Button(*buttonClose).OnClick(this, &HouseAdCard::Close);
    Button(*buttonLeave).OnClick(this, &HouseAdCard::Leave);
}

void HouseAdCard::ShowView(engine::Advertisement::Kind kind, std::function<void(bool)> end) {
    // A card still open is ended as left, so its owner gets an answer before the new one takes
    // over.
    if (onEnd) End(false);
    onEnd = std::move(end);
    const bool isVideo = kind == engine::Advertisement::Kind::RewardedVideo;
    secondsLeft = isVideo ? kVideoSeconds : kInterstitialSeconds;
    Widget(gameObject).Set("isVideo", isVideo);
    buttonClose.SetActive(false);
    buttonLeave.SetActive(isVideo);
    // Rounded up: 2.1 seconds show as 3, and 0 appears only when the time is up.
    textCountdown.SetNumber(static_cast<int>(std::ceil(secondsLeft)));
    BaseView::ShowView();
}

void HouseAdCard::Update() {
    if (secondsLeft <= 0) return;
    // Real time: the game's own time may be slowed or stopped under the card.
    secondsLeft -= Time::UnscaledDeltaTime();
    textCountdown.SetNumber(static_cast<int>(std::ceil(std::max(0.0, secondsLeft))));
    if (secondsLeft > 0) return;
    buttonClose.SetActive(true);
    buttonLeave.SetActive(false);
}

void HouseAdCard::End(bool isClosed) {
    // Closing counts only after the countdown; leaving works at any time.
    if (isClosed && secondsLeft > 0) return;
    HideView();
    // Emptied before the call, so a callback that shows the card again keeps its new `onEnd`.
    if (onEnd) std::exchange(onEnd, {})(isClosed);
}

}  // namespace game::services
