/*
 * Asks what to do when the connection is gone and runs the action the caller supplied for the
 * chosen button. ShowView stores both actions before the view appears, and Choose later closes the
 * view, runs one of them and logs the choice. The count of disconnections lives in DataManager,
 * outside the view.
 */
#include "game/screens/dialogs/NoInternetConnectionView.h"

#include "game/core/data/DataManager.h"
#include "game/core/login/ConnectionChecker.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/ProcessView.h"
#include "game/core/views/UIManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::screens {

using core::ConnectionChecker;
using core::DataManager;
using services::FlurryManager;

NoInternetConnectionView::NoInternetConnectionView(GameObject& object) : BaseView(object) {
    Button(Find("buttonRetry")).OnClick(this, [this] { Choose(actionRetry, "Retry"); });
    buttonPlayOffline.OnClick(this, [this] { Choose(actionOffline, "Play_Offline"); });
}

void NoInternetConnectionView::ShowView(Action retry, Action playOffline) {
    actionRetry = std::move(retry);
    actionOffline = std::move(playOffline);
    // An empty action hides the button, which is also what the ShowView without arguments does.
    buttonPlayOffline.SetActive(actionOffline != nullptr);
    // The menu takes its screens down before it asks, so the question would stand on an empty window.
    const core::UIManager* menu = core::UIManager::Instance;
    Widget(gameObject).Set("grounded", menu != nullptr && menu->IsActiveAndEnabled());
    BaseView::ShowView();
}

void NoInternetConnectionView::OnEnable() {
    core::CommonUIManager::Instance->processView->HideView();
    FlurryManager::LogEvent("Disconnection_Popup_Show", {{"network_type", ConnectionChecker::NetworkType()}});
    // Raised as the view is enabled, so the event that Choose logs later already counts this
    // showing.
    DataManager::Instance->DisconnectionOccurance = DataManager::Instance->DisconnectionOccurance + 1;
}

// The action is a copy, so it stays intact if running it calls ShowView and replaces the stored
// ones. Hiding comes first, or a view that the action opens again would be closed at once.
void NoInternetConnectionView::Choose(Action action, std::string_view buttonName) {
    HideView();
    Call(action);
    FlurryManager::LogEvent("Disconnection_Popup",
                            {{"network_type", ConnectionChecker::NetworkType()},
                             {"button", buttonName},
                             {"scene", core::UserHandler::Instance->lastOpenedScene},
                             {"occurance", DataManager::Instance->DisconnectionOccurance.Get()}});
}

}  // namespace game::screens
