#pragma once

#include <variant>

#include "game/ai/behaviour/ErrorForShot.h"
#include "game/core/Enums.h"

// The quirks of opponents that are presented as people. Each may change the shot that the seat has chosen, and then has
// it aimed.

namespace game::ai {

class AIPlayer;

/// Smashes into the largest cluster of its own coins.
struct CarelessBehaviour {
    static constexpr auto kKind = "Careless";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;

    int minNumberOfCoinsInGroupToDetect = 0;
    float maxDistanceToBeDetectedInGroup = 0;
};
BOOST_DESCRIBE_STRUCT(CarelessBehaviour, (), (minNumberOfCoinsInGroupToDetect, maxDistanceToBeDetectedInGroup))

/// Lines up other shots before the real one.
struct ConfusedBehaviour {
    static constexpr auto kKind = "Confused";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;

    /// The real shot included.
    IntSpan numberOfConfusions;
};
BOOST_DESCRIBE_STRUCT(ConfusedBehaviour, (), (numberOfConfusions))

/// Hits one of its coins as hard as it can.
struct DefaultJustHitBehaviour {
    static constexpr auto kKind = "JustHit";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;

    Span angleErrorRange;
};
BOOST_DESCRIBE_STRUCT(DefaultJustHitBehaviour, (), (angleErrorRange))

/// Plays the shot for which the striker moves least.
struct LazyBehaviour {
    static constexpr auto kKind = "Lazy";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;
};
BOOST_DESCRIBE_STRUCT(LazyBehaviour, (), ())

/// From this shot on, leaves a match that has become hopeless.
struct LeaveMatchBehaviour {
    static constexpr auto kKind = "LeaveMatch";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;
    void CheckIfAICanLeaveTheMatch(core::CoinType pocketed) const;

    // Out of nine; it leaves when the opponent has fewer than the first left, and itself more than the second.
    int maxNumberOfLeftCoinsOfOpponent = 0;
    int minNumberOfLeftCoinsOfAI = 0;
};
BOOST_DESCRIBE_STRUCT(LeaveMatchBehaviour, (), (maxNumberOfLeftCoinsOfOpponent, minNumberOfLeftCoinsOfAI))

/// Shoots only in some directions, if it can.
struct NoHomeShotsBehaviour {
    static constexpr auto kKind = "NoHomeShots";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;

    Span allowedAngleRange;
};
BOOST_DESCRIBE_STRUCT(NoHomeShotsBehaviour, (), (allowedAngleRange))

/// Tries a trick shot, with errors of its own.
struct ShowOffBehaviour {
    static constexpr auto kKind = "ShowOff";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;

    std::vector<AIShotType> shotTypesForShowOff;
    ErrorForShot errorForShot;
};
BOOST_DESCRIBE_STRUCT(ShowOffBehaviour, (), (shotTypesForShowOff, errorForShot))

/// Any of them. As JSON it has the behaviour's own fields and its "kind".
struct BaseBehaviour {
    static constexpr auto kFile = "computer/behaviours";
    void ExecuteBehaviour(AIPlayer& seat, Action onComplete) const;

    std::variant<CarelessBehaviour, ConfusedBehaviour, DefaultJustHitBehaviour, LazyBehaviour, LeaveMatchBehaviour,
                 NoHomeShotsBehaviour, ShowOffBehaviour>
        kind;
};
void ReadJson(base::JsonView json, BaseBehaviour& behaviour);

}  // namespace game::ai
