#pragma once

#include "game/shop/tweens/FrameTween.h"

namespace game::shop {

/// Tints its own image along a gradient.
class ColorLerpWithCurve : public FrameTween {
public:
    struct Settings {
        Gradient colors;
        float speed = 1;
        Curve animationCurve = ease::Linear();
        bool useLoop = false;
        float onDisableColorPosition = 0;
        /// When off, the end of the pass hides the object instead.
        bool disableScriptAfterAnimation = false;
        /// When off, it waits for `Animate`.
        bool startsEnabled = true;
    };

    ColorLerpWithCurve(GameObject& object, const Settings& settings);

    void Animate() { SetEnabled(true); }
    void SetColorOnPos(float position) { Apply(position); }
    void Reset();

private:
    void OnEnable() override { Apply(0); }
    void OnDisable() override { Reset(); }
    void Show(float curveValue) override { myImage.SetColor(colors.Evaluate(curveValue)); }
    void OnPassEnd() override { Reset(); }
    void Halt() override { gameObject.SetActive(false); }

    Gradient colors;
    float onDisableColorPosition;
    Image myImage{gameObject};
};

}  // namespace game::shop
