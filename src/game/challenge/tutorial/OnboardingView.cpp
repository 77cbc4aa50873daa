#include "game/challenge/tutorial/OnboardingView.h"

#include <algorithm>

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/UIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/screens/menu/HomeView.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/chests/ChestUI.h"

namespace game::challenge {

OnboardingView::OnboardingView(GameObject& object) : BaseView(object) {
    discpoolButton.OnClick(this, &OnboardingView::OnClickOnDiscpoolMode);
}

void OnboardingView::OnEnable() {
    discpoolModeParent.SetActive(false);
    chestModeFTUE.SetActive(false);
}

namespace {

constexpr float kHandOnEntryScale = 0.7f;
// Between the hand's lowest reach and the top of the mode's name.
constexpr float kHandClearOfName = 12;

// The canvas measures an item's box downwards from its top; the game's y is up.
void PlaceOver(const Widget& item, Vec2 centre, Vec2 size) {
    item->SetWidth(size.x);
    item->SetHeight(size.y);
    item.Set("x", double{centre.x - size.x / 2});
    item.Set("y", double{Screen::Size().y - centre.y - size.y / 2});
}

float TopOf(const GameObject& item) {
    return item.Position().y + item.Size().y / 2;
}

float BottomOf(const GameObject& item) {
    return item.Position().y - item.Size().y / 2;
}

}  // namespace

// The home screen's cards grow with the screen, so the pointer takes the entry's place and size when it shows, and
// the hand goes to the middle of the picture, or as high above it as keeps the whole tap clear of the mode's name.
void OnboardingView::ShowDiscPoolModeParent() {
    if (const core::UIManager* menu = core::UIManager::Instance) {
        const GameObject& entry = menu->panelHomeView->gameObject.Find("buttonDiscPool");
        PlaceOver(discpoolButton, entry.Position(), entry.Size());
        const Vec2 picture = entry.Find("modePicture").Position();
        const auto reach = static_cast<float>(std::get<double>(handObject->Item().Get("reach")));
        const float lowestTip = TopOf(entry.Find("modeName")) + kHandClearOfName + reach * kHandOnEntryScale;
        ShowHandObjectAt({picture.x, std::max(picture.y, lowestTip)}, kHandOnEntryScale);
    }
    discpoolModeParent.SetActive(true);
}

// At 16:9 the room is narrower than the callout would be on a taller screen, and the layout fits it in.
void OnboardingView::ShowChestFTUEParent() {
    if (const core::UIManager* menu = core::UIManager::Instance) {
        const GameObject& home = menu->panelHomeView->gameObject;
        const float top = BottomOf(home.Find("button2v2"));
        // A ready chest's badge and glow stand above the row, and the callout keeps as clear of them.
        const shop::ChestUI& chest = *economy::ChestManager::Instance->GetChest(core::ChestType::BRONZE).chestUI;
        const auto rise = static_cast<float>(std::get<double>(chest.gameObject.Item().Get("rise")));
        const float bottom = TopOf(home.Find("chestRow")) + rise;
        PlaceOver(chestHintRoom, {Screen::Size().x / 2, (top + bottom) / 2}, {Screen::Size().x, top - bottom});
    }
    chestModeFTUE.SetActive(true);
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
