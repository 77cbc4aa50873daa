#include "game/challenge/tutorial/OnboardingView.h"

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/UIManager.h"
#include "game/screens/menu/HomeView.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::challenge {

OnboardingView::OnboardingView(GameObject& object) : BaseView(object) {
    discpoolButton.OnClick(this, &OnboardingView::OnClickOnDiscpoolMode);
}

void OnboardingView::OnEnable() {
    discpoolModeParent.SetActive(false);
    chestModeFTUE.SetActive(false);
}

// The home screen's cards grow with the screen, so the pointer takes the entry's place and size when it shows. The
// layout's spotlight follows the button's box, which the canvas measures downwards from its top.
void OnboardingView::ShowDiscPoolModeParent() {
    if (const core::UIManager* menu = core::UIManager::Instance) {
        const GameObject& entry = menu->panelHomeView->gameObject.Find("buttonDiscPool");
        const Vec2 size = entry.Size();
        const Vec2 centre = entry.Position();
        discpoolButton->SetWidth(size.x);
        discpoolButton->SetHeight(size.y);
        discpoolButton.Set("x", double{centre.x - size.x / 2});
        discpoolButton.Set("y", double{Screen::Size().y - centre.y - size.y / 2});
    }
    discpoolModeParent.SetActive(true);
}

void OnboardingView::ShowHandObjectAt(Vec2 position, float scale) {
    handObject->SetPosition(position);
    handObject->SetLocalScale(scale);
    handObject.SetActive(true);
}

void OnboardingView::OnClickOnDiscpoolMode() {
    core::SoundManager::PlayButtonSFX();
    core::UserHandler::Instance->LoadTutorial();
    services::FlurryManager::LogEvent("Tutorial_Mode_Click",
                                      {{"login_type", core::DataManager::Instance->playerData.loginType}});
}

}  // namespace game::challenge
