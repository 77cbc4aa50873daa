/*
 * Drives the home screen for play without a connection. Enabling it opens the mode picker at once,
 * and a button brings the picker back after it has been closed. Connecting clears the offline
 * flag, starts the loading animation, hides the menu panels and passes control to UserHandler.
 */
#include "game/screens/offline/OfflineView.h"

#include "game/core/SoundManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/UIManager.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/menu/TopbarView.h"
#include "game/screens/offline/OfflineModesView.h"

namespace game::screens {

using core::UIManager;

OfflineView::OfflineView(GameObject& object) : BaseView(object) {
    Button(Find("buttonOfflineModes")).OnClick(this, &OfflineView::OnModeButtonClick);
    Button(Find("buttonConnect")).OnClick(this, &OfflineView::OnConnect);
}

void OfflineView::OnEnable() {
    UIManager::Instance->panelOfflineModesView->ShowView();
}

void OfflineView::OnModeButtonClick() {
    core::SoundManager::PlayButtonSFX();
    UIManager::Instance->panelOfflineModesView->ShowView();
}

void OfflineView::OnConnect() {
    core::SoundManager::PlayButtonSFX();
    core::GameManager::Instance->isOfflineGame = false;
    core::CommonUIManager::Instance->panelLoadingPercentageView->StartLoadAnimation();
    UIManager::Instance->panelMainView->HideView();
    UIManager::Instance->panelTopbarView->HideView();
    UIManager::Instance->panelOfflineModesView->HideView();
    HideView();
    // Comes last, once the flag is cleared and the panels are hidden, so that a panel which it
    // shows is not hidden again by the calls above.
    core::UserHandler::Instance->Initialize();
}

}  // namespace game::screens
