#pragma once

#include "game/Game.h"

namespace game::shop {

/// A tween that advances in every frame in which its component is enabled.
class FrameTween : public Component {
public:
    /// Passes per second.
    float speed = 1;

protected:
    FrameTween(GameObject& object, bool startsEnabled, Timing timing = Timing::Scaled);

    /// Takes over the fields that the settings of all frame tweens have.
    template <class Settings>
    void Configure(const Settings& settings) {
        speed = settings.speed;
        animationCurve = settings.animationCurve;
        useLoop = settings.useLoop;
        disableScriptAfterAnimation = settings.disableScriptAfterAnimation;
    }

    void Apply(float position) { Show(animationCurve.Evaluate(position)); }
    void Rewind() { progress = 0; }
    void Update() override;

private:
    virtual void Show(float curveValue) = 0;
    virtual void OnPassEnd() {}
    /// The end of a tween that neither loops nor disables itself. By default it holds its last look for good.
    virtual void Halt() { isHalted = true; }
    virtual void OnFinished() {}

    Curve animationCurve;
    Timing timing;
    float progress = 0;
    bool useLoop = false;
    bool disableScriptAfterAnimation = true;
    bool isHalted = false;
};

}  // namespace game::shop
