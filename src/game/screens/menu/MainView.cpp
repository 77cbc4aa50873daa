/*
 * Shows the menu on its home tab and passes badge requests on to the tab bar. SetPanelPrompt only
 * stores a tab; CheckForPanelPrompt delivers it when the menu is shown or a home panel update is
 * raised, so a request made while the menu is hidden is kept until then.
 */
#include "game/screens/menu/MainView.h"

#include "game/core/EventManager.h"
#include "game/core/views/UIManager.h"
#include "game/screens/dialogs/ClanView.h"
#include "game/screens/menu/BottomButtonAnimation.h"
#include "game/screens/menu/HomeView.h"
#include "game/screens/menu/TopbarView.h"
#include "game/services/ads/AdManager.h"

namespace game::screens {

using core::UIManager;

MainView::MainView(GameObject& object) : BaseView(object) {
    bottomBar = Find("bottomBar").Add<BottomButtonAnimation>(Pager(Find("scrollSnap")), kHomeTab);
    clanView = Find("pageClan").Spawn<ClanView>();
}

void MainView::ShowView() {
    BaseView::ShowView();
    bottomBar->OnButtonClick(kHomeTab);
    UIManager::Instance->panelTopbarView->ShowView();
    UIManager::Instance->panelHomeView->ShowView();
    CheckForPanelPrompt();
}

void MainView::HideView() {
    BaseView::HideView();
    UIManager::Instance->panelHomeView->HideView();
}

void MainView::CheckForPanelPrompt() {
    const int panel = panelToPrompt;
    if (panel == kNoPrompt) return;
    // There is a single slot: a later request replaces one not yet delivered, and emptying it here
    // keeps the badge from returning at the next refresh.
    panelToPrompt = kNoPrompt;
    bottomBar->ShowPromptImage(panel);
}

void MainView::OnEnable() {
    core::EventManager::onHomePanelUpdate.Add(this, &MainView::CheckForPanelPrompt);
}

void MainView::Start() {
    if (services::AdManager::Instance) services::AdManager::Instance->LoadAds();
}

void MainView::OnDisable() {
    core::EventManager::onHomePanelUpdate.RemoveAll(this);
}

}  // namespace game::screens
