/*
 * Adds the confetti and sparkle effects once, then fills and fades in the winner banner at the end
 * of a match. A local game names the winner and celebrates whoever won. In any other game the
 * heading tells the local player whether they won, and a loser also sees the winner's name below.
 */
#include "game/screens/match/GameCompleteView.h"

#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/screens/match/SeatLook.h"
#include "game/screens/profile/PlayerProfileView.h"
#include "game/shop/results/Celebration.h"

namespace game::screens {
namespace {

using core::LocalizationManager;

constexpr float kFadeSeconds = 1;
constexpr Vec2 kSparkleArea{440, 340};

void AddEffect(GameObject& layer, ParticleSettings settings) {
    // Lets an effect start when its object is enabled, so `ShowView` needs no call to play it.
    settings.playOnEnable = true;
    layer.Add<ParticleSystem>(std::move(settings));
}

}  // namespace

GameCompleteView::GameCompleteView(GameObject& object) : BaseView(object) {
    AddEffect(Find("confettiBurst"), shop::Celebration::ConfettiBurst());
    AddEffect(Find("confettiRain"), shop::Celebration::ConfettiRain());
    AddEffect(Find("sparkles"), shop::Celebration::Sparkles(kSparkleArea));
}

void GameCompleteView::ShowView(bool isMeWin, std::string_view winnerName) {
    core::CommonUIManager::Instance->panelPlayerProfileView->HideView();
    const bool isLocal = core::GameManager::Instance->IsLocalGame();
    // In a local game `isMeWin` does not matter: with it false, this is still true, the heading
    // names the winner and the second line, which would repeat the same text, is hidden.
    const bool celebrates = isLocal || isMeWin;
    textWinOrLosseText.SetText(isLocal ? WinsText(winnerName)
                                       : LocalizationManager::GetTranslation(isMeWin ? "Winner" : "Sorry, You Lost"));
    textOpponentName.SetText(WinsText(winnerName));
    textOpponentName.SetActive(!celebrates);
    goParticles.SetActive(celebrates);
    canvasGroup.Set("isWin", celebrates);
    ShowView();
    StartCoroutine(FadeIn());
}

Routine GameCompleteView::FadeIn() {
    co_await Tween(kFadeSeconds, [this](float t) { canvasGroup.SetAlpha(t); });
}

}  // namespace game::screens
