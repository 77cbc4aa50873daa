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

/// Null when the draw falls beyond the listed chances.
const BaseBehaviour* DrawBehaviour(const BaseBehaviourProfile& profile) {
    int draw = kPercentage.Draw();
    for (const BehaviourList& entry : profile.profileBehaviours) {
        draw -= entry.probabilityOfExecution;
        if (draw <= 0) return &*entry.behaviourOfAI;
    }
    return nullptr;
}

}  // namespace

void AIBehaviour::SetAIBehaviour(BehaviourProfileMode difficulty, OfflineAIGameModeType mode) {
    SetAIBehaviour(AIProfiles::Get().GetBehaviourProfile(difficulty, mode));
}

void AIBehaviour::ExecuteBehaviour(Action onComplete) {
    if (!currentBehaviourProfile) return;
    const BaseBehaviourProfile& profile = *currentBehaviourProfile;
    const ErrorForShot* error = profile.GetErrorForShot(seat.AimAction().aiShot.type);
    // The first branch and the last do the same, but the draws between them must happen in this order.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (profile.aIType == AIType::OFFLINE_AI || (error && currentCoinStreak >= error->coinStreak)) {
        ExecuteDefaultBehaviour(std::move(onComplete));
    } else if (kPercentage.Draw() > profile.behaviourExecutionRate) {
        seat.TakeAim(std::move(onComplete));
    } else if (const BaseBehaviour* behaviour = DrawBehaviour(profile)) {
        behaviour->ExecuteBehaviour(seat, std::move(onComplete));
    } else {
        ExecuteDefaultBehaviour(std::move(onComplete));
    }
}

void AIBehaviour::ExecuteDefaultBehaviour(Action onComplete) {
    AIShot& shot = seat.AimAction().aiShot;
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
    if (!std::exchange(hasPocketedThisTurn, false)) currentCoinStreak = 0;
}

void AIBehaviour::AddActionToBehaviour(std::function<void(core::CoinType)> action) {
    if (action) actionForBehaviour = std::move(action);
}

void AIBehaviour::CallAciton(core::CoinType coinType) {
    if (actionForBehaviour) actionForBehaviour(coinType);
}

}  // namespace game::ai
