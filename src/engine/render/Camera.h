#pragma once

#include <vector>

#include "engine/queries/LayerMask.h"
#include "engine/render/Quad.h"
#include "engine/ui/Widgets.h"

namespace engine {

/// Looks at the board's world from its object's position and rotation, and fills the whole canvas.
class Camera final : public Component {
public:
    /// `viewport` is a SpriteLayer item that covers the canvas. Without one the camera only converts points.
    explicit Camera(GameObject& object, Widget viewport = {}) : Component(object), viewport(std::move(viewport)) {}

    Vec2 ScreenToWorldPoint(Vec2 canvasPoint) const;
    Vec2 WorldToScreenPoint(Vec2 worldPoint) const;
    float PixelsPerUnit() const;

    /// Half the visible height, in world units.
    float orthographicSize = 10;
    LayerMask cullingMask = kAllLayers;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw();

    Widget viewport;
    std::vector<Quad> quads;
};

}  // namespace engine
