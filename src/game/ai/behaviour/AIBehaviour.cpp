/*
 * Carries out the shot that a seat has chosen: through a drawn behaviour, with the profile's
 * errors, or exactly as planned. All three ways end in the seat taking aim. The streak of own
 * coins, kept over the seat's turns, can force the errors. One stored action lets a behaviour
 * react to coins after its shot is under way.
 */
#include "game/ai/behaviour/AIBehaviour.h"

#include "game/ai/behaviour/AIProfiles.h"
#include "game/ai/behaviour/Behaviours.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/ai/seat/AIStrikerAimAction.h"
#include "game/board/striker/Striker.h"
#include "game/rules/seats/PlayerTeam.h"

namespace game::ai {
namespace {

constexpr IntSpan kPercentage{0, 100};

// With neither member set, the shot is played as planned.
struct Draw {
    const BaseBehaviour* behaviour = nullptr;
    /// The error injection, unless a behaviour was drawn.
    bool isDefaultBehaviourToBeExecuted = false;
};

/// Draws for every shot, whatever the streak, so that what follows draws the same numbers.
Draw GetAIBehaviour(const BaseBehaviourProfile& profile) {
    if (profile.aIType == AIType::OFFLINE_AI) return {.isDefaultBehaviourToBeExecuted = true};
    // A rate of 100 lets every shot through, since no draw exceeds it.
    if (kPercentage.Draw() > profile.behaviourExecutionRate) return {};
    int draw = kPercentage.Draw();
    for (const BehaviourList& entry : profile.profileBehaviours) {
        // With chances of 30 and 20, a draw of 45 goes to 15, then -5, and picks the second entry;
        // a draw of 60 ends at 10 and falls to the errors.
        draw -= entry.probabilityOfExecution;
        if (draw <= 0) return {.behaviour = &*entry.behaviourOfAI};
    }
    return {.isDefaultBehaviourToBeExecuted = true};
}

}  // namespace

void AIBehaviour::SetAIBehaviour(BehaviourProfileMode difficulty, OfflineAIGameModeType mode) {
    SetAIBehaviour(AIProfiles::Get().GetBehaviourProfile(difficulty, mode));
}

void AIBehaviour::ExecuteBehaviour(Action onComplete) {
    // In this case `onComplete` is not called either.
    if (!currentBehaviourProfile) return;
    const BaseBehaviourProfile& profile = *currentBehaviourProfile;
    const Draw draw = GetAIBehaviour(profile);
    const ErrorForShot* error = profile.GetErrorForShot(seat.AimAction().aiShot.type);
    // With a coinStreak of 3, three own coins in a row force the errors on the next shot, even if
    // the draw gave a behaviour or a flawless shot.
    const bool isStreakAtThreshold = error && currentCoinStreak >= error->coinStreak;
    if (draw.behaviour && !isStreakAtThreshold) {
        draw.behaviour->ExecuteBehaviour(seat, std::move(onComplete));
    } else if (draw.isDefaultBehaviourToBeExecuted || isStreakAtThreshold) {
        ExecuteDefaultBehaviour(std::move(onComplete));
    } else {
        seat.TakeAim(std::move(onComplete));
    }
}

void AIBehaviour::ExecuteDefaultBehaviour(Action onComplete) {
    AIShot& shot = seat.AimAction().aiShot;
    // Needs a profile to be set. `shot` refers to the aim action's own shot, so the error is in
    // place before TakeAim.
    if (const ErrorForShot* error = currentBehaviourProfile->GetErrorForShot(shot.type))
        error->Apply(shot, *seat.striker, currentCoinStreak);
    seat.TakeAim(std::move(onComplete));
}

void AIBehaviour::OnCoinPocket(core::CoinType coinType) {
    if (!seat.isMyTurn || coinType != seat.team->coinType) return;
    hasPocketedThisTurn = true;
    ++currentCoinStreak;
}

void AIBehaviour::OnResetCoinStreak() {
    // Reads the flag and clears it for the next turn. A turn with two own coins keeps a streak of
    // 2; a following turn with none sets it to 0.
    if (!std::exchange(hasPocketedThisTurn, false)) currentCoinStreak = 0;
}

void AIBehaviour::AddActionToBehaviour(std::function<void(core::CoinType)> action) {
    if (action) actionForBehaviour = std::move(action);
}

void AIBehaviour::CallAciton(core::CoinType coinType) {
    if (actionForBehaviour) actionForBehaviour(coinType);
}

}  // namespace game::ai
