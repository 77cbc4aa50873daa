/*
 * Keeps the world's list of enabled renderers and builds the quads of a sprite. `OnEnable` and
 * `OnDisable` maintain the list, and cameras call `AppendQuads` on its members.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/World.h"

namespace engine {

void Renderer::OnEnable() {
    World::Current().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(World::Current().renderers, this);
}

SpriteRenderer::SpriteRenderer(GameObject& object, Sprite sprite, Vec2 size, int order, Color color)
    : Renderer(object), sprite(std::move(sprite)), color(color), size(size), naturalSize(size) {
    sortingOrder = order;
}

void SpriteRenderer::AppendQuads(std::vector<Quad>& quads) const {
    if (sprite.empty() || color.a <= 0) return;
    const Vec2 origin = gameObject.Position();
    // Subtracting the origin leaves the object's axes without its position, so they can carry both
    // offsets and edges.
    const Vec2 xAxis = gameObject.TransformPoint({1, 0}) - origin;
    const Vec2 yAxis = gameObject.TransformPoint({0, 1}) - origin;
    const Vec2 middle = (Vec2(0.5f) - pivot) * size;
    const auto append = [&](float y, float height, Vec2 rasterSize) {
        quads.push_back(
            {sprite, color, origin + xAxis * middle.x + yAxis * y, xAxis * size.x, yAxis * height, rasterSize});
    };
    if (tileSpacing <= 0) return append(middle.y, size.y, naturalSize);

    // Only whole tiles are drawn, each a square as wide as the sprite. A height of 10 spaced by 3
    // gives three, centred 1.5, 4.5 and 7.5 above the bottom edge.
    const int tiles = static_cast<int>(size.y / tileSpacing);
    for (int i = 0; i < tiles; ++i)
        append((float(i) + 0.5f) * tileSpacing - pivot.y * size.y, size.x, Vec2(naturalSize.x));
}

}  // namespace engine
