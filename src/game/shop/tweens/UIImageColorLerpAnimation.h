#pragma once

#include "game/Game.h"

namespace game::shop {

/// Runs the colour of its object's sprite renderer, or else of its image, from one value to another without end.
class UIImageColorLerpAnimation : public Component {
public:
    struct Settings {
        /// The seconds that one pass takes.
        float animationTime = 1;
        Color animationStartColor = kWhite;
        Color animationEndColor = kWhite;
        Curve animationCurve = ease::Pulse();
        bool isOnEnable = false;
    };

    UIImageColorLerpAnimation(GameObject& object, Settings settings)
        : Component(object), settings(std::move(settings)) {}

    void PlayAnimation();
    void StopAnimation();

private:
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    Routine Loop();
    void SetColor(Color color);

    Settings settings;
    /// Still set when hiding the object has ended the routine, so that the start colour is restored.
    std::optional<RoutineHandle> lerpCoroutine;
};

}  // namespace game::shop
