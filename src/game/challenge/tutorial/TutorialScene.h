#pragma once

#include "game/Game.h"

namespace game::challenge {

struct TutorialMessages {
    std::string topMessage;
    std::string midMessage;
    std::string bottomMessage;
};
BOOST_DESCRIBE_STRUCT(TutorialMessages, (), (topMessage, midMessage, bottomMessage))

struct PlacementStepData : TutorialMessages {
    float tapPositionAnimWaitTime = 0;
    float finalPlaceValue = 0.5f;
    float finalPlaceValueOffset = 0;
};
BOOST_DESCRIBE_STRUCT(PlacementStepData, (TutorialMessages),
                      (tapPositionAnimWaitTime, finalPlaceValue, finalPlaceValueOffset))

struct AimPowerStepData : TutorialMessages {
    int holeIndexToPocket = 0;
    Vec2 coinPositionToKeep{0};
    std::string retryMessage;
    float animationWaitTime = 0;
};
BOOST_DESCRIBE_STRUCT(AimPowerStepData, (TutorialMessages),
                      (holeIndexToPocket, coinPositionToKeep, retryMessage, animationWaitTime))

struct PocketStepData : TutorialMessages {
    Vec2 coinPositionToKeep{0};
    std::string retryMessage;
};
BOOST_DESCRIBE_STRUCT(PocketStepData, (TutorialMessages), (coinPositionToKeep, retryMessage))

/// The lesson's steps, in assets/data/tutorial.json. Positions are on the board, seen from the player's side.
struct TutorialSettings {
    static const TutorialSettings& Get();

    PlacementStepData placement;
    AimPowerStepData aimPower;
    PocketStepData pocket;
};
BOOST_DESCRIBE_STRUCT(TutorialSettings, (), (placement, aimPower, pocket))

/// The practice board, its one seat, the lesson's views and its steps.
void BuildTutorialScene(GameObject& root);

}  // namespace game::challenge
