/*
 * Shows a room's key odds with the current variant's rules, in a popup that grows as its backdrop
 * fades in. The content is filled and the view activated before the tween starts. Closing plays
 * the reverse, and both directions run through one routine handle.
 */
#include "game/screens/rooms/PopUpInformation.h"

#include "game/core/match/GameManager.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/rooms/KeyChances.h"
#include "game/screens/rooms/Scroller.h"

namespace game::screens {
namespace {

constexpr float kTweenSeconds = 0.22f;

}  // namespace

PopUpInformation::PopUpInformation(GameObject& object) : BaseView(object) {
    object.Add<SwipeLock>();
    Button(Find("buttonClose")).OnClick(this, &PopUpInformation::OnClose);
}

void PopUpInformation::ShowView(const std::vector<core::KeyProbablility>& keyChances) {
    ShowKeyChances(gameObject, keyChances);
    // By variant; free style has none.
    const auto variant = static_cast<size_t>(core::GameManager::Instance->currentCarromGame->carromGame);
    const auto ruleTexts = gameObject.FindAll<Widget>("textGameModeInformation");
    // The variant's value is the text's index, so a value past the last text leaves them all
    // hidden.
    for (size_t index = 0; index < ruleTexts.size(); ++index) ruleTexts[index].SetActive(index == variant);
    ShowView();
    Restart(tween, Show());
}

Routine PopUpInformation::Show() {
    co_await Tween(kTweenSeconds, [this](float progress) {
        popUp->SetLocalScale(ease::OutBack().Evaluate(progress));
        dimmer.SetAlpha(progress);
    });
}

Routine PopUpInformation::Hide() {
    co_await Tween(kTweenSeconds, [this](float progress) {
        popUp->SetLocalScale(1 - ease::In().Evaluate(progress));
        dimmer.SetAlpha(1 - progress);
    });
    // Waits for the tween, since an inactive view could not show the shrinking.
    HideView();
}

}  // namespace game::screens
