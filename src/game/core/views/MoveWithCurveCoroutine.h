#pragma once

#include "game/Game.h"

namespace game::core {

/// Moves an object along a curve, over and over, to draw the eye to a button.
class MoveWithCurveCoroutine : public Component {
public:
    struct Settings {
        /// Its own object when absent.
        Ref<GameObject> moveObject;
        Vec2 startPos{0};
        Vec2 endPos{0};
        /// The seconds that one pass takes.
        float speed = 1;
        /// The pause before every pass.
        float waitTime = 0;
        Curve moveCurve = ease::Linear();
        bool isLoopable = true;
        bool playOnEnable = true;
        /// Where on the curve the object rests after a pass.
        float disablePos = 1;
    };

    MoveWithCurveCoroutine(GameObject& object, Settings settings);

    void PlayAniamtion();
    /// Only `PlayAniamtion` starts it again; being enabled does not.
    void StopAnimation();

private:
    void OnEnable() override;
    Routine Loop();
    void Place(float progress);

    Settings settings;
    RoutineHandle loop;
    bool isOn = true;
};

}  // namespace game::core
