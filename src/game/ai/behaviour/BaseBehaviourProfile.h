#pragma once

#include "game/ai/Settings.h"
#include "game/ai/planner/AIShot.h"

namespace game::ai {

struct BaseBehaviour;
struct ErrorForShot;
struct TakeAimProfile;

/// Only an online opponent has a personality; an offline one always plays with its errors.
BOOST_DEFINE_ENUM_CLASS(AIType, ONLINE_AI, OFFLINE_AI)
BOOST_DEFINE_ENUM_CLASS(DifficultyOfShot, EASY, MEDIUM, HARD, DEFAULT)

struct ShotsPriority {
    AIShotType aIShotType = AIShotType::NONE;
    /// Geometry adds up to 99, so only a gap of 100 orders two types strictly.
    int shotPriority = 0;
};
BOOST_DESCRIBE_STRUCT(ShotsPriority, (), (aIShotType, shotPriority))

struct BehaviourList {
    Shared<BaseBehaviour> behaviourOfAI;
    /// Out of 100.
    int probabilityOfExecution = 0;
};
BOOST_DESCRIBE_STRUCT(BehaviourList, (), (behaviourOfAI, probabilityOfExecution))

struct AIShotError {
    AIShotType aIShotType = AIShotType::NONE;
    Shared<ErrorForShot> errorForShot;
};
BOOST_DESCRIBE_STRUCT(AIShotError, (), (aIShotType, errorForShot))

struct DifficultyProfile {
    DifficultyOfShot difficultyOfShot = DifficultyOfShot::DEFAULT;
    std::vector<Shared<TakeAimProfile>> takeAimProfiles;
};
BOOST_DESCRIBE_STRUCT(DifficultyProfile, (), (difficultyOfShot, takeAimProfiles))

/// One opponent's character: what it looks for, how it behaves, how it errs and how it aims.
struct BaseBehaviourProfile {
    static constexpr auto kFile = "computer/profiles";

    /// 0 for a type that is not listed.
    int GetShotPriority(AIShotType type) const;
    /// Null for a type that is not listed, which is then played without error.
    const ErrorForShot* GetErrorForShot(AIShotType type) const;

    AIType aIType = AIType::OFFLINE_AI;
    /// The percentage of an online opponent's shots that get a behaviour or an error; the rest are flawless.
    int behaviourExecutionRate = 100;
    /// The thinnest cuts that it considers, in degrees: by the striker, and by another coin.
    int angleForShotScanning = 0;
    int angleForShotScanningForFollowPocket = 0;
    /// Its liking for a cut, from a full hit (0) to the thinnest (1).
    Curve shotSelectionAngleCurve;
    std::vector<ShotsPriority> shotsPriorityList;
    int kingPriority = 0;
    /// What their chances leave of 100 goes to the errors.
    std::vector<BehaviourList> profileBehaviours;
    std::vector<AIShotError> aIShotErrors;
    std::vector<DifficultyProfile> takeAimProfiles;
};
BOOST_DESCRIBE_STRUCT(BaseBehaviourProfile, (),
                      (aIType, behaviourExecutionRate, angleForShotScanning, angleForShotScanningForFollowPocket,
                       shotSelectionAngleCurve, shotsPriorityList, kingPriority, profileBehaviours, aIShotErrors,
                       takeAimProfiles))

}  // namespace game::ai
