/*
 * Shows the button in one of two looks: hopping with its available label, or counting down to the
 * next free shot. Enabling it clears both looks and picks one by asking SkillShotManager; during
 * the countdown every time tick asks again and redraws once a shot is ready. A tap is handed to
 * the manager.
 */
#include "game/challenge/luckyshot/SkillShotUIButton.h"

#include "game/board/effects/MoveWithCurveOptimized.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"

namespace game::challenge {
namespace {

constexpr float kHopHeight = 14;
constexpr float kHopsPerSecond = 0.8f;

}  // namespace

SkillShotUIButton::SkillShotUIButton(GameObject& object) : Component(object) {
    // Two hops, the second 0.45 as high as the first (6.3 against 14), fill half the cycle; from
    // 0.5 to 1 the curve stays at 0, a rest before the loop repeats.
    const Curve hop{{0, 0}, {0.15f, 1}, {0.3f, 0}, {0.4f, 0.45f}, {0.5f, 0}, {1, 0}};
    animationCo =
        Find("attention")
            .Add<board::MoveWithCurveOptimized>(board::MoveWithCurveOptimized::Path{.endPos = {0, -kHopHeight},
                                                                                    .speed = kHopsPerSecond,
                                                                                    .animationCurve = hop,
                                                                                    .useLoop = true,
                                                                                    .onDisablePos = {0, 0}});
    animationCo->Stop();
    skillShotButton.OnClick(this, &SkillShotUIButton::OnButtonTap);
}

bool SkillShotUIButton::IsShotReady() {
    const SkillShotManager& manager = *SkillShotManager::Instance;
    return manager.IsFreeSkillShotAvailable() || manager.IsPlatinumShotAvailable();
}

void SkillShotUIButton::OnUpdateButtonUI() {
    ResetUI();
    CheckForTimer();
}

void SkillShotUIButton::OnDisable() {
    core::EventManager::onTimeTick.RemoveAll(this);
}

void SkillShotUIButton::ResetUI() {
    animationCo->Stop();
    resetTimeText->Parent()->SetActive(false);
    availableText->Parent()->SetActive(false);
}

void SkillShotUIButton::CheckForTimer() {
    skillShotButton.SetInteractable(true);
    if (IsShotReady()) {
        animationCo->Animate();
        availableText->Parent()->SetActive(true);
        return;
    }
    resetTimeText->Parent()->SetActive(true);
    // Fills in the text at once, so that an old time doesn't stand there until the first tick.
    OnTick(0);
    // Removing first keeps a single registration when the look is refreshed during a countdown.
    core::EventManager::onTimeTick.RemoveAll(this);
    core::EventManager::onTimeTick.Add(this, &SkillShotUIButton::OnTick);
}

void SkillShotUIButton::OnTick(int /*seconds*/) {
    if (IsShotReady()) {
        core::EventManager::onTimeTick.RemoveAll(this);
        return OnUpdateButtonUI();
    }
    // The cast drops the fraction, so 59.9 counts as 59; the clamp below turns an overdue,
    // negative time into 0.
    const auto remaining = static_cast<std::int64_t>(SkillShotManager::Instance->GetRemainingSeconds());
    resetTimeText.SetText(core::Utility::GetTime(std::max<std::int64_t>(0, remaining)));
}

void SkillShotUIButton::OnButtonTap() {
    SkillShotManager::Instance->StartSkillShotChallenge();
}

}  // namespace game::challenge
