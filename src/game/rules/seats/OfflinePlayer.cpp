/*
 * Wraps the base seat's turn cycle with sound, aim help, camera and the start of the next turn. A
 * turn enters through TurnStart or OnTurnResume and ends in TurnOver, which OnTimeOver also
 * reaches, because the base version calls the virtual method.
 */
#include "game/rules/seats/OfflinePlayer.h"

#include "game/board/actions/StrikerAimAction.h"
#include "game/board/actions/StrikerPowerAction.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/SoundManager.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/AimGuidance.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PopupGameplayMassage.h"

namespace game::rules {

using board::AimAssistManager;
using core::GameManager;

OfflinePlayer::OfflinePlayer(GameObject& object) : BasePlayer(object, core::PlayerType::OFFLINE) {
    AddActions();
    guidance = object.Add<AimGuidance>(*this);
}

void OfflinePlayer::OnlineInit(board::PlayerSide& newSide, int newIndex, PlayerTeam& newTeam) {
    Init(newSide, newIndex, newTeam);
    // Follows Init, which sets the striker and team that the card dresses. The team needs at least
    // one profile, because at(0) throws on an empty list.
    ApplyCard(newTeam.playerProfiles.at(0));
}

void OfflinePlayer::TurnStart(bool isFirstOfMatch) {
    guidance->CheckForTrajOnboarding();
    BasePlayer::TurnStart(isFirstOfMatch);
    core::SoundManager::PlayPlayerTurnSFX();
    AimAssistManager::RaiseOnAimAssistUpdate();
}

void OfflinePlayer::OnTurnResume(float time) {
    BasePlayer::OnTurnResume(time);
    // Tested after the base call, so a seat that is not on turn by then raises no update.
    if (isMyTurn) AimAssistManager::RaiseOnAimAssistUpdate();
}

void OfflinePlayer::TurnOver() {
    if (!GameManager::Instance->currentCarromGame) return;
    guidance->ResetAnim();
    AimAssistManager::RaiseOnAimAssistConsumed();
    // The shot is judged before the next turn starts; the base class leaves that start to this
    // seat.
    BasePlayer::TurnOver();
    GameManager::Instance->currentCarromGame->StartNextTurn();
}

void OfflinePlayer::OnTimeOver() {
    const BaseGameMode* match = GameManager::Instance->currentGameMode;
    const core::GameplayUIManager* screen = core::GameplayUIManager::Instance;
    // Without a match or a screen the message is skipped, but the turn still ends.
    if (match && match->i >= 1 && screen) screen->gameplayView->objPopupBox->ShowView("Out of Time !");
    BasePlayer::OnTimeOver();
}

void OfflinePlayer::AnimateCamera() {
    core::CameraManager::Instance->AnimateCamera(side->GetRotation());
}

void OfflinePlayer::RegisterStrikerActions() {
    if (!GameManager::Instance->IsOnlineGame()) return BasePlayer::RegisterStrikerActions();
    // By way of the seat's events, where the aim guidance can listen too.
    RelayEventsToStriker();
    // Both relays are needed: this one raises the events to which the other makes the ring react.
    RelayInputToEvents();
}

}  // namespace game::rules
