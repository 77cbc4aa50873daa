#pragma once

#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::board {

/// The look of an aim line: the power circle, the pull behind the striker and the arrow and dots ahead of it.
class AimLineImages final : public Component {
public:
    /// The pictures take the object's layer.
    explicit AimLineImages(GameObject& object);

    /// `angle` is counter-clockwise from the object's up.
    void Draw(float power, float angle);
    void SetAimLength(float length) { dottedLine.size.y = length; }
    /// The aim guide takes the place of the dotted extension and the wave until the next `Draw`.
    void HideExtension();

    /// A row of dots that grows along the up axis of a new child of `parent`.
    static SpriteRenderer& AddDottedLine(GameObject& parent);
    /// A picture on a new child of `parent`.
    static SpriteRenderer& AddPicture(GameObject& parent, Sprite sprite, Vec2 size, int order, Vec2 pivot = Vec2(0.5f));

private:
    GameObject& mainLineSpriteParent;
    SpriteRenderer& circleSprite;
    SpriteRenderer& wave;
    SpriteRenderer& band;
    SpriteRenderer& knob;
    SpriteRenderer& mainLineDots;
    SpriteRenderer& triangle;
    SpriteRenderer& dottedLine;
};

}  // namespace game::board
