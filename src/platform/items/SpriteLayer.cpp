/*
 * Draws engine quads as textured nodes, in two steps. Show turns each quad into a sprite name,
 * colour, pixel size and transform, and asks for a repaint if that list differs from the last one.
 * updatePaintNode later pairs the list with the root's child nodes by position, adds nodes that
 * are lacking and deletes surplus ones. The list `placed` is what the two steps share.
 */
#include "platform/items/SpriteLayer.h"

#include <QSGTransformNode>

#include "platform/items/Sprites.h"

namespace platform {
namespace {

constexpr int kLargestRaster = 4096;

class QuadNode final : public QSGTransformNode {
public:
    explicit QuadNode(QQuickWindow& window) : picture(new TextureNode(window)) { appendChildNode(picture); }

    void Show(const SpriteLayer::Placed& next) {
        if (next == shown) return;
        // Alpha is not compared, because the opacity below carries it and a fade can keep its
        // texture. A new node's `shown` has an invalid size, so its first quad always gets a
        // texture.
        if (next.sprite != shown.sprite || next.pixels != shown.pixels || next.color.rgb() != shown.color.rgb()) {
            const QRectF place(QPointF(-next.pixels.width(), -next.pixels.height()) / 2, QSizeF(next.pixels));
            picture->Show(SpriteTexture(next.sprite, next.pixels, next.color), place);
        }
        picture->setOpacity(next.color.alphaF());
        setMatrix(next.transform);
        shown = next;
    }

private:
    TextureNode* picture;  // A child, and so the scene graph's to delete.
    SpriteLayer::Placed shown;
};

/// A sprite's edge per pixel. Within a pixel of its natural size it is drawn at exactly that, as a plain copy.
QPointF EdgePerPixel(engine::Vec2 edge, int pixels) {
    // At scale 2, an edge of 50.2 points for 100 pixels counts as natural: it is divided by 100.4,
    // so a pixel spans exactly half a point. An edge of 80 points is divided by 100 and stretches
    // the raster to 0.8 points a pixel.
    const qreal length = engine::Length(edge);
    const bool isNatural = std::abs(length * RasterScale() - pixels) < 0.51;
    return QPointF(edge.x, -edge.y) / (isNatural ? length * RasterScale() : pixels);
}

int RasterPixels(float points) {
    return std::clamp(qRound(std::abs(points) * RasterScale()), 1, kLargestRaster);
}

}  // namespace

void SpriteLayer::Show(std::span<const engine::Quad> quads) {
    using engine::Clamp01;
    std::vector<Placed> next;
    next.reserve(quads.size());
    for (const engine::Quad& quad : quads) {
        // The negated comparison also skips quads whose area is NaN, besides those that are flat
        // or shrunk to nothing.
        if (!(std::abs(engine::Cross(quad.right, quad.up)) > 1e-3f)) continue;
        const QSize pixels(RasterPixels(quad.rasterSize.x), RasterPixels(quad.rasterSize.y));
        const QPointF right = EdgePerPixel(quad.right, pixels.width());
        const QPointF down = -EdgePerPixel(quad.up, pixels.height());
        // The engine's y grows upwards and the item's downwards, hence the subtracted centre.
        next.push_back({std::string(quad.sprite),
                        QColor::fromRgbF(Clamp01(quad.color.r), Clamp01(quad.color.g), Clamp01(quad.color.b),
                                         Clamp01(quad.color.a)),
                        pixels,
                        QTransform(right.x(), right.y(), down.x(), down.y(), width() / 2 + quad.center.x,
                                   height() / 2 - quad.center.y)});
    }
    if (next == placed) return;
    placed = std::move(next);
    update();
}

QSGNode* SpriteLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The software renderer remembers no transform for a plain node, and would draw its changed children unscaled.
    QSGNode* root = old ? old : new QSGTransformNode;
    QSGNode* child = root->firstChild();
    for (const Placed& quad : placed) {
        if (child) {
            static_cast<QuadNode*>(child)->Show(quad);
            child = child->nextSibling();
        } else {
            auto added = std::make_unique<QuadNode>(*window());
            added->Show(quad);
            root->appendChildNode(added.release());
        }
    }
    while (child) delete std::exchange(child, child->nextSibling());
    return root;
}

}  // namespace platform
