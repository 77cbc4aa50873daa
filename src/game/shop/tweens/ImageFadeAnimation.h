#pragma once

#include "game/Game.h"

namespace game::shop {

/// Fades its own image and leaves its tint alone.
class ImageFadeAnimation : public Component {
public:
    struct Settings {
        /// Seconds.
        float fadeSpeed = 0.25f;
        /// Faded out, faded in.
        Vec2 alphaRange{0, 1};
        Curve curve = ease::Linear();
    };

    ImageFadeAnimation(GameObject& object, Settings settings) : Component(object), settings(std::move(settings)) {}

    void Animate(float startAlpha, float endAlpha);
    void AnimateIn() { Animate(settings.alphaRange.x, settings.alphaRange.y); }
    void AnimateOut() { Animate(settings.alphaRange.y, settings.alphaRange.x); }
    /// A fade in progress goes on.
    void SetAlpha(float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

private:
    Settings settings;
    Image image{gameObject};
    RoutineHandle fade;
};

}  // namespace game::shop
