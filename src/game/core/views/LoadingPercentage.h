#pragma once

#include "game/core/views/BaseView.h"

namespace game::shop {
class UIPerfectFill;
}

namespace game::core {

/// The loading overlay. Its bar only moves up while it shows, and it closes itself at 100.
class LoadingPercentage : public BaseView {
public:
    static constexpr auto kLayout = "core/LoadingPercentage";

    explicit LoadingPercentage(GameObject& object);

    /// The one that `CommonUIManager` holds.
    static LoadingPercentage& Shared();

    void StartLoadAnimation();
    /// Fills the bar, after which the overlay closes.
    void Finish();
    /// Does nothing while the overlay is hidden, or for a step that is not above what shows.
    void SetProgress(int percentage);
    void SetTargetProgress(int target);
    void ResetSlider() { ShowProgress(0); }
    /// Closes the overlay at once.
    void StartReveseLoadAnimation();

private:
    Routine MoveTo(int target);
    void ShowProgress(int percentage);

    Ref<shop::UIPerfectFill> imageProgressFill;
    int progress = 0;
    RoutineHandle coroutine;
};

}  // namespace game::core
