#pragma once

#include "game/Game.h"

namespace game::rules {

class BasePlayer;

/// Shows a newcomer who hesitates on the first turn of an online match how to pull back and shoot.
class AimGuidance final : public Component {
public:
    AimGuidance(GameObject& object, BasePlayer& seat) : Component(object), seat(seat) {}

    /// Call at each turn start.
    void CheckForTrajOnboarding();
    /// The first drag, slider press, pause or chat calls it; the seat does at its turn over.
    void ResetAnim();

private:
    void Demonstrate();

    BasePlayer& seat;
    RoutineHandle guideRoutine;
    bool isAnimStart = false;
};

}  // namespace game::rules
