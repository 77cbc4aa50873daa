/*
 * Runs a person's seat in an online match, where only the local seat has aim guidance and the turn
 * sound. Unlike the seat of a local match, its TurnOver starts no next turn.
 */
#include "game/rules/seats/OnlinePlayer.h"

#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/seats/AimGuidance.h"

namespace game::rules {
namespace {

constexpr float kPatienceSeconds = 3;

}  // namespace

OnlinePlayer::OnlinePlayer(GameObject& object, bool isLocal)
    : BasePlayer(object, core::PlayerType::ONLINE), isLocal(isLocal) {
    // A remote seat keeps a null guidance, which is why the turn methods test it first.
    if (!isLocal) return;
    guidance = object.Add<AimGuidance>(*this);
    OnlineGameMode::onOnlineGameOver.Add(guidance.Get(), &AimGuidance::ResetAnim);
}

void OnlinePlayer::OnlineInit(board::PlayerSide& newSide, int newIndex, PlayerTeam& newTeam,
                              const core::PlayerProfile& card, bool isRejoin) {
    if (isRejoin) {
        Init(newSide, newIndex, newTeam, true);
        // Sets only the striker and the turn length, not the look of the pucks.
        EquipStriker(card.strikerIndex, card.strikerLevel);
    } else {
        Init(newSide, newIndex, newTeam);
        ApplyCard(card);
    }
}

void OnlinePlayer::TurnStart(bool isFirstOfMatch) {
    if (guidance) guidance->CheckForTrajOnboarding();
    BasePlayer::TurnStart(isFirstOfMatch);
    if (isLocal) core::SoundManager::PlayPlayerTurnSFX();
}

void OnlinePlayer::TurnOver() {
    if (guidance) guidance->ResetAnim();
    BasePlayer::TurnOver();
}

void OnlinePlayer::CheckForShowWaitingForPlayer() {
    // A repeated call does not restart the wait: calls at 0 and 2 seconds still lead to one notice
    // at 3.
    if (waitingCheck.IsRunning()) return;
    waitingCheck = Invoke(kPatienceSeconds, [] {
        if (core::GameManager::Instance->onlineGameMode->IsMatchRunning()) MatchScreen::SetWaitingForPlayer(true);
    });
}

void OnlinePlayer::HideWaitingForPlayer() {
    // Stopped first, or a pending check could bring the notice back later.
    waitingCheck.Stop();
    MatchScreen::SetWaitingForPlayer(false);
}

}  // namespace game::rules
