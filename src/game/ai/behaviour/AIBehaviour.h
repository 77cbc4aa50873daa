#pragma once

#include "game/Game.h"
#include "game/ai/behaviour/Difficulty.h"
#include "game/core/Enums.h"

namespace game::ai {

class AIPlayer;
struct BaseBehaviourProfile;

/// Decides how a seat plays the shot that it has chosen: in character, with an error, or exactly as planned.
class AIBehaviour final : public Component {
public:
    AIBehaviour(GameObject& object, AIPlayer& seat) : Component(object), seat(seat) {}

    // Call the seat's `SetAIMBot` after either.
    void SetAIBehaviour(BehaviourProfileMode difficulty, OfflineAIGameModeType mode);
    /// The profile must outlive the seat.
    void SetAIBehaviour(const BaseBehaviourProfile& profile) { currentBehaviourProfile = &profile; }

    /// May change the aim action's shot, and then aims it. Without a profile nothing happens.
    void ExecuteBehaviour(Action onComplete);
    /// Adds the errors of the profile to the shot and aims it.
    void ExecuteDefaultBehaviour(Action onComplete);

    void OnCoinPocket(core::CoinType coinType);
    /// At the end of each of the seat's turns.
    void OnResetCoinStreak();

    void AddActionToBehaviour(std::function<void(core::CoinType)> action);
    /// Tells a behaviour that asked for it of a pocketed coin.
    void CallAciton(core::CoinType coinType);

    const BaseBehaviourProfile* currentBehaviourProfile = nullptr;
    /// Own coins pocketed since the last miss.
    int currentCoinStreak = 0;

private:
    AIPlayer& seat;
    std::function<void(core::CoinType)> actionForBehaviour;
    bool hasPocketedThisTurn = false;
};

}  // namespace game::ai
