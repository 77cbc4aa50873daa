#pragma once

#include <QColor>
#include <QQuickItem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Quad.h"

namespace platform {

/// Shows the quads of a camera or a particle system, around its own centre. Only those that changed are redrawn.
class SpriteLayer : public QQuickItem {
    Q_OBJECT
public:
    explicit SpriteLayer(QQuickItem* parent = nullptr) : QQuickItem(parent) { setFlag(ItemHasContents); }

    void Show(std::span<const engine::Quad> quads);

    struct Placed {
        std::string sprite;
        QColor color;
        QSize pixels;
        /// From a sprite of `pixels` centred on the origin to the item.
        QTransform transform;

        bool operator==(const Placed&) const = default;
    };

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    std::vector<Placed> placed;
};

}  // namespace platform
