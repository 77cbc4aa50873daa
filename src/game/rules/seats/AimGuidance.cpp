/*
 * Plays a short aiming demonstration when a newcomer lets the first online turn go by.
 * CheckForTrajOnboarding arms a delayed call and binds ResetAnim to every input that shows the
 * player has reacted. ResetAnim undoes both, whether the demonstration has begun or is still
 * waiting; `isAnimStart` stays true between the two.
 */
#include "game/rules/seats/AimGuidance.h"

#include "game/board/striker/AimDemonstration.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/ZaridePlayerData.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/screens/match/ChatView.h"
#include "game/screens/match/GamePauseView.h"

namespace game::rules {
namespace {

constexpr int kNewcomerGames = 3;
constexpr float kHesitationSeconds = 4;

}  // namespace

void AimGuidance::CheckForTrajOnboarding() {
    const core::GameplayUIManager* screen = core::GameplayUIManager::Instance;
    // Reads `isFirstTurn`, so the seat must have set it for this turn before calling.
    if (!screen || !core::GameManager::Instance->IsOnlineGame() || !seat.isFirstTurn) return;
    // The limit is inclusive: a player with 3 games still gets the help, one with 4 does not.
    if (core::DataManager::Instance->zaridePlayerData.totalGames > kNewcomerGames) return;

    isAnimStart = true;
    screen->gamePauseView->RegisterOnPauseAction(Bind(this, &AimGuidance::ResetAnim));
    screen->panelChatView->RegisterOnClickAction(Bind(this, &AimGuidance::ResetAnim));
    guideRoutine = Invoke(kHesitationSeconds, Bind(this, &AimGuidance::Demonstrate));
    seat.onDragStart.Add(this, &AimGuidance::ResetAnim);
    seat.onSliderPress.Add(this, &AimGuidance::ResetAnim);
}

void AimGuidance::Demonstrate() {
    core::CameraManager::Instance->TurnOnAnimCamera();
    const board::Striker& striker = *seat.striker;
    core::GameplayUIManager::Instance->trajAnim->Play(striker.gameObject.Position(), seat.side->GetRotation(),
                                                      striker.mySpriteRenderer->sprite);
}

void AimGuidance::ResetAnim() {
    // Clearing the flag first makes repeated calls harmless. At a turn over where no guide was
    // armed, nothing is deregistered and the camera is left alone.
    if (!std::exchange(isAnimStart, false)) return;
    core::GameplayUIManager& screen = *core::GameplayUIManager::Instance;
    screen.panelChatView->DeregisterOnClickAction();
    screen.gamePauseView->DeregisterOnPauseAction();
    core::CameraManager::Instance->TurnOffAnimCamera();
    // Cancels the delayed call, so that a player who acts after two seconds is not shown the
    // demonstration at four.
    guideRoutine.Stop();
    screen.OnResetSprite();
    seat.onDragStart.RemoveAll(this);
    seat.onSliderPress.RemoveAll(this);
}

}  // namespace game::rules
