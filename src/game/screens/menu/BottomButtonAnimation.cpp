/*
 * Keeps the tab bar and the pager on the same page. A tap glides the pager to the tapped page, and
 * a swipe is reported back by the pager; when the page changes, both go through Select, which
 * records it and animates the two tabs concerned. The highlight takes no part in that animation:
 * it is placed from the pager's position at each update, so it follows a swipe halfway between
 * pages.
 */
#include "game/screens/menu/BottomButtonAnimation.h"

#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/views/CommonUIManager.h"

namespace game::screens {
namespace {

using core::EventManager;

constexpr std::array kTabNames{"tabFriends", "tabEquipment", "tabHome", "tabShop", "tabClan"};
constexpr int kTabCount = kTabNames.size();
constexpr float kAnimationTime = 0.25f;

// Each resting tab gives a tenth of its width to the selected one.
constexpr float kButtonMinSize = 0.9f * Screen::kWidth / kTabCount;
// With five tabs a resting one takes 0.18 of the screen and the selected one 1 - 4 * 0.18 = 0.28,
// so the row fills the width.
constexpr float kButtonMaxSize = Screen::kWidth - (kTabCount - 1) * kButtonMinSize;

}  // namespace

BottomButtonAnimation::BottomButtonAnimation(GameObject& object, Pager pager, int defaultOpenedPanelIndex)
    : Component(object), scrollSnap(pager), currentIndex(defaultOpenedPanelIndex) {
    for (int index = 0; index < kTabCount; ++index) {
        tabs.emplace_back(Find(kTabNames[index])).OnClick(this, [this, index] { OnButtonClick(index); });
    }
    scrollSnap.OnSwipe(this, [this](int page) { StartButtonMoveAniamtion(page); });
    scrollSnap.JumpToPage(currentIndex);
}

void BottomButtonAnimation::OnEnable() {
    EventManager::onHomePageUpdate.Add(this, &BottomButtonAnimation::CheckForPromptImage);
    // Hiding the menu may have cut an animation short.
    SetDefaultActivePanelButton(currentIndex);
}

void BottomButtonAnimation::OnDisable() {
    EventManager::onHomePageUpdate.RemoveAll(this);
}

void BottomButtonAnimation::OnButtonClick(int index) {
    if (index == currentIndex) return;
    EventManager::RaiseOnHomePageUpdate(index);
    scrollSnap.GlideToPage(index);
    Select(index);
}

void BottomButtonAnimation::StartButtonMoveAniamtion(int index) {
    // Raised even for the page already selected, which clears its badge through
    // CheckForPromptImage.
    EventManager::RaiseOnHomePageUpdate(index);
    if (index != currentIndex) Select(index);
}

void BottomButtonAnimation::Select(int index) {
    const int previous = std::exchange(currentIndex, index);
    core::CommonUIManager::Instance->SetMainViewDefaultPanelIndex(index);
    StartCoroutine(AnimateSelection(index, previous));
}

void BottomButtonAnimation::OnMove(float pagerPosition) {
    // A pager position of 0 gives 0 - 2 = -2 and an offset of -0.36 of the screen, the centre of a
    // selected first tab reaching from -0.5 to -0.22.
    const float pagesFromMiddle = pagerPosition / Screen::kWidth - (kTabCount - 1) / 2.f;
    const Vec2 offset{pagesFromMiddle * kButtonMinSize, 0};
    if (offset != imageButtonSelect->LocalPosition()) imageButtonSelect->SetLocalPosition(offset);
}

void BottomButtonAnimation::SetDefaultActivePanelButton(int index) {
    for (int tab = 0; tab < kTabCount; ++tab) PoseTab(tab, tab == index ? 1 : 0);
}

Routine BottomButtonAnimation::AnimateSelection(int index, int previous) {
    co_await NextFrame();
    core::SoundManager::PlayButtonSFX();
    // One tab grows by as much as the other shrinks, so the row keeps its length throughout.
    co_await Tween(kAnimationTime, [&](float progress) {
        PoseTab(index, progress);
        PoseTab(previous, 1 - progress);
    });
}

void BottomButtonAnimation::PoseTab(int index, float selection) const {
    const Button& tab = tabs.at(index);
    tab->SetWidth(Lerp(kButtonMinSize, kButtonMaxSize, selection));
    tab.Set("selection", selection);
}

}  // namespace game::screens
