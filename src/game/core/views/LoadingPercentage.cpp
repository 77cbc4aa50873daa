/*
 * Drives the loading bar from whole percentages. `SetProgress` filters the steps,
 * `SetTargetProgress` replaces the move under way with a new one, and `MoveTo` animates from the
 * shown value to the target. Reaching 100 resets the bar and hides the overlay, which leaves it
 * ready for the next `StartLoadAnimation`.
 */
#include "game/core/views/LoadingPercentage.h"

#include "game/core/views/CommonUIManager.h"
#include "game/shop/tweens/UIPerfectFill.h"

namespace game::core {
namespace {

constexpr int kOpeningProgress = 10;
constexpr int kComplete = 100;
constexpr float kMoveSeconds = 0.3f;
constexpr float kRestSeconds = 0.2f;

}  // namespace

LoadingPercentage::LoadingPercentage(GameObject& object)
    : BaseView(object), imageProgressFill(Find("imageProgressFill").Add<shop::UIPerfectFill>()) {}

LoadingPercentage& LoadingPercentage::Shared() {
    return *CommonUIManager::Instance->panelLoadingPercentageView;
}

void LoadingPercentage::StartLoadAnimation() {
    // The overlay has to be active first, because `SetProgress` ignores calls while it is hidden.
    ShowView();
    SetProgress(kOpeningProgress);
}

void LoadingPercentage::Finish() {
    SetProgress(kComplete);
}

void LoadingPercentage::SetProgress(int percentage) {
    if (gameObject.IsActive() && percentage > progress) SetTargetProgress(percentage);
}

void LoadingPercentage::SetTargetProgress(int target) {
    Restart(coroutine, MoveTo(target));
}

void LoadingPercentage::StartReveseLoadAnimation() {
    // Without the reset, `progress` would stay at 100 and the next opening step of 10 would be
    // dropped as not above it.
    ResetSlider();
    HideView();
}

Routine LoadingPercentage::MoveTo(int target) {
    const auto start = static_cast<float>(progress);
    // Rounding up keeps whole numbers on show: from 10 to 100, a `t` of 0.505 gives 55.45, shown
    // as 56.
    co_await Tween(
        kMoveSeconds, [&](float t) { ShowProgress(static_cast<int>(std::ceil(Lerp(start, float(target), t)))); },
        Timing::Unscaled);
    co_await Seconds(kRestSeconds);
    if (target == kComplete) StartReveseLoadAnimation();
}

void LoadingPercentage::ShowProgress(int percentage) {
    progress = percentage;
    // The cast avoids integer division: 56 becomes a fill of 0.56, not 0.
    imageProgressFill->Fill(float(progress) / kComplete);
}

}  // namespace game::core
