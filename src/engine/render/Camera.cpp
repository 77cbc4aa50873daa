/*
 * Converts points between canvas and world, and turns the world's renderers into canvas quads.
 * With a viewport, enabling subscribes `Draw` to the world's `onDraw`, which then collects quads
 * in world units and maps them by the same offset, turn and zoom as `WorldToScreenPoint`, leaving
 * out the canvas centre.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine {

float Camera::PixelsPerUnit() const {
    // A canvas 1000 points high with an `orthographicSize` of 10 shows 20 units, so a unit takes
    // 50 points.
    return Screen::Size().y / (2 * orthographicSize);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 canvasPoint) const {
    return gameObject.Position() +
           Rotated((canvasPoint - Screen::Size() / 2.0f) / PixelsPerUnit(), gameObject.Rotation());
}

Vec2 Camera::WorldToScreenPoint(Vec2 worldPoint) const {
    return Screen::Size() / 2.0f +
           Rotated(worldPoint - gameObject.Position(), -gameObject.Rotation()) * PixelsPerUnit();
}

void Camera::OnEnable() {
    if (viewport) World::Current().onDraw.Add(this, &Camera::Draw);
}

void Camera::OnDisable() {
    World::Current().onDraw.Remove(this, &Camera::Draw);
    if (viewport) viewport->Item().Draw({});
}

void Camera::Draw() {
    auto& renderers = World::Current().renderers;
    // Stable, so renderers of equal order keep their places in the list.
    if (!std::ranges::is_sorted(renderers, {}, &Renderer::sortingOrder))
        std::ranges::stable_sort(renderers, {}, &Renderer::sortingOrder);
    quads.clear();
    for (const Renderer* renderer : renderers) {
        if (cullingMask & MaskOf(renderer->gameObject.layer)) renderer->AppendQuads(quads);
    }

    const float zoom = PixelsPerUnit();
    const Vec2 eye = gameObject.Position();
    // Turn and zoom in one vector, so the angle is worked out once and not for each quad.
    const Vec2 toCanvas = UnitVector(-gameObject.Rotation()) * zoom;
    for (Quad& quad : quads) {
        quad.center = Rotated(quad.center - eye, toCanvas);
        quad.right = Rotated(quad.right, toCanvas);
        quad.up = Rotated(quad.up, toCanvas);
        quad.rasterSize *= zoom;
    }
    viewport->Item().Draw(quads);
}

}  // namespace engine
