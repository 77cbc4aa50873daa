/*
 * Shows one chat line at a time by fading the bubble in, holding it and fading it out.
 */
#include "game/screens/match/PlayerMessageView.h"

#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"

namespace game::screens {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void PlayerMessageView::ShowMessage(float seconds, std::string_view term) {
    gameObject.SetActive(true);
    // The bubble can be switched on while a parent is still hidden; then no sound is played and no
    // coroutine starts.
    if (!gameObject.IsActiveInHierarchy()) return;
    // Otherwise the fade-out of an earlier line would also fade the new one.
    StopAllCoroutines();
    messageText.SetText(core::LocalizationManager::GetTranslation(term));
    core::SoundManager::PlayGameplayPlayerMessageSFX();
    StartCoroutine(ShowFor(seconds));
}

Routine PlayerMessageView::ShowFor(float seconds) {
    co_await Fade(0, 1);
    co_await Seconds(seconds);
    co_await Fade(1, 0);
}

Routine PlayerMessageView::Fade(float from, float to) {
    co_await Tween(kFadeSeconds, [&](float t) { canvasGroupOfView.SetAlpha(Lerp(from, to, ease::Out().Evaluate(t))); });
}

}  // namespace game::screens
