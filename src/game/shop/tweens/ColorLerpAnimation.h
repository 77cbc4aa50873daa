#pragma once

#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::shop {

/// Blinks a sprite of the board's world in steps. The sprite is invisible until the blink is started.
class ColorLerpAnimation : public Component {
public:
    ColorLerpAnimation(GameObject& object, SpriteRenderer& sprite) : Component(object), sprite(sprite) {}

    void StartAnimation();
    void StopAnimation();

private:
    void Start() override;
    Routine Blink();

    Ref<SpriteRenderer> sprite;
    bool isAnimate = false;
};

}  // namespace game::shop
