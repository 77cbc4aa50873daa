/*
 * Hides its prompt, shows the loading panel and starts a login whose outcome goes to FinishLogin.
 */
#include "game/friends/FacebookRewardView.h"

#include "game/core/views/CommonUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/friends/FacebookManager.h"
#include "game/friends/FriendsView.h"

namespace game::friends {

FacebookRewardView::FacebookRewardView(GameObject& object) : BaseView(object) {
    Button(Find("buttonLoginFacebook")).OnClick(this, &FacebookRewardView::OnLoginFacebook);
    Button(Find("buttonClose")).OnClick(this, [this] { popUpAnimation->HideView(); });
}

void FacebookRewardView::OnLoginFacebook() {
    HideView();
    core::CommonUIManager::Instance->panelLoadingPercentageView->ShowView();
    // The handler captures nothing of this view, which is already hidden; on failure FinishLogin
    // starts the reverse animation of the loading.
    FacebookManager::Instance->Login([](bool isSuccess) { FinishLogin(isSuccess, "popup"); });
}

}  // namespace game::friends
