#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/render/Quad.h"

namespace engine {

/// Something in the board's world that cameras draw while it is enabled.
class Renderer : public Component {
public:
    using Component::Component;

    /// Adds its picture in world units.
    virtual void AppendQuads(std::vector<Quad>& quads) const = 0;

    /// Higher orders are drawn on top.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SpriteRenderer final : public Renderer {
public:
    /// The sprite is rasterised for this first size, so give the largest at which it should look sharp.
    SpriteRenderer(GameObject& object, Sprite sprite, Vec2 size, int sortingOrder, Color color = kWhite);

    void AppendQuads(std::vector<Quad>& quads) const override;

    Sprite sprite;
    Color color;
    /// In the object's own units.
    Vec2 size;
    /// The point of the sprite that sits on the object: (0.5, 0) is the middle of its bottom edge.
    Vec2 pivot{0.5f};
    /// Above zero, the sprite repeats this far apart along the height instead of stretching: a dotted line.
    float tileSpacing = 0;

private:
    Vec2 naturalSize;
};

}  // namespace engine
