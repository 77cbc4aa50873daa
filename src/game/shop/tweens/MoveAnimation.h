#pragma once

#include "game/Game.h"

namespace game::shop {

/// Shows its object, moves something in, lets it rest, moves it out and hides again.
class MoveAnimation : public Component {
public:
    struct Settings {
        /// Its own object when absent.
        Ref<GameObject> moveObject;
        Vec2 startPos{0};
        Vec2 midPosForStop{0};
        Vec2 endPos{0};
        /// The seconds that both legs take together.
        float speed = 1;
        float waitTime = 0;
        Curve moveCurve = ease::InOut();
    };

    MoveAnimation(GameObject& object, Settings settings);

    void PlayAniamtion();
    void StopAnimation();

private:
    void OnDisable() override { StopAnimation(); }
    Routine Move();
    Routine Leg(Vec2 from, Vec2 to);

    Settings settings;
    RoutineHandle move;
};

}  // namespace game::shop
