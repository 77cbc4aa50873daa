/*
 * Both `ShowView` overloads end in `ShowAfter`, which stores the wait and makes the label
 * transparent before it shows the view. That order matters because `OnEnable` starts the coroutine
 * that reads the wait and then fades the label.
 */
#include "game/screens/match/DeactiveObject.h"

namespace game::screens {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void DeactiveObject::ShowView() {
    ShowAfter(0);
}

void DeactiveObject::ShowView(float waitTime, std::string_view message) {
    messageToSet.SetText(message);
    ShowAfter(waitTime);
}

void DeactiveObject::ShowAfter(float waitTime) {
    startWaitTime = waitTime;
    canvasGroup.SetAlpha(0);
    BaseView::ShowView();
}

Routine DeactiveObject::ShowForAWhile() {
    co_await Seconds(startWaitTime);
    co_await Tween(kFadeSeconds, [this](float t) { canvasGroup.SetAlpha(t); });
    co_await Seconds(timeToDeactivate);
    co_await Tween(kFadeSeconds, [this](float t) { canvasGroup.SetAlpha(1 - t); });
    HideView();
}

}  // namespace game::screens
