/*
 * Confirms leaving, with one layout serving both the whole game and a single match. The
 * constructor argument fixes which handler the quit button gets, and staying only logs and hides
 * the view.
 */
#include "game/screens/dialogs/QuitView.h"

#include "engine/services/Device.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/screens/match/GamePauseView.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::screens {

QuitView::QuitView(GameObject& object, Leaves leaves) : BaseView(object) {
    const bool leavesMatch = leaves == Leaves::Match;
    Widget(object).Set("leavesMatch", leavesMatch);
    Button(Find("buttonStay")).OnClick(this, &QuitView::HideView_UI);
    Button(Find("buttonQuit"))
        .OnClick(this, leavesMatch ? &QuitView::OnButtonClick_Leave : &QuitView::OnButtonClick_LeaveGame);
}

void QuitView::HideView_UI() {
    services::FlurryManager::LogEvent("Android_back_button", {{"type", "Play_more"}});
    HideView();
}

void QuitView::OnButtonClick_LeaveGame() {
    // Quit comes last, so the notification manager, if there is one, and the event log have their
    // turn before the game closes.
    if (services::LocalNotificationManager::Instance) services::LocalNotificationManager::Instance->ApplicationQuit();
    services::FlurryManager::LogEvent("Android_back_button", {{"type", "Leave_game"}});
    Service<Device>().Quit();
}

void QuitView::OnButtonClick_Leave() {
    // Reached only with Leaves::Match, as it relies on the pause view of the gameplay screen.
    core::GameplayUIManager::Instance->gamePauseView->Leave();
}

}  // namespace game::screens
