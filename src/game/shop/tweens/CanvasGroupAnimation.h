#pragma once

#include "game/Game.h"

namespace game::shop {

/// Fades its own item with everything inside it, once or over and over.
class CanvasGroupAnimation : public Component {
public:
    struct Settings {
        float startAlpha = 0;
        float endAlpha = 1;
        /// The seconds that one pass takes.
        float speed = 1;
        float loopWaitTime = 1;
        bool animateOnEnable = false;
        bool loop = false;
        Curve alphaCurve = ease::Linear();
    };

    CanvasGroupAnimation(GameObject& object, Settings settings) : Component(object), settings(std::move(settings)) {}

    void PlayAnimation() { Restart(fade, Fade()); }
    void StopAnimation() { fade.Stop(); }

    Settings settings;

private:
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    Routine Fade();

    CanvasGroup canvasGroup{gameObject};
    RoutineHandle fade;
};

}  // namespace game::shop
