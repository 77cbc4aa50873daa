#pragma once

#include "platform/items/PaintedItem.h"

namespace platform {

/// A sprite, rasterised at the size it is shown. Without a height it takes the sprite's shape.
class Art : public PaintedItem {
    Q_OBJECT
public:
    enum FillMode { Horizontal, Vertical, Radial };
    Q_ENUM(FillMode)

    LOOK_PROPERTY(QString, sprite, {})
    /// Multiplies the sprite.
    LOOK_PROPERTY(QColor, color, Qt::white)
    LOOK_PROPERTY(bool, grey, false)
    LOOK_PROPERTY(bool, mirror, false)
    /// Keeps the sprite's shape inside the item instead of stretching it.
    LOOK_PROPERTY(bool, fit, false)
    /// The share that shows: from the left, from the bottom, or clockwise from the top.
    LOOK_PROPERTY(qreal, fill, 1)
    LOOK_PROPERTY(int, fillMode, Horizontal)
    /// The part of the endlessly repeated sprite that the item shows, in sprites.
    LOOK_PROPERTY(qreal, uvX, 0)
    LOOK_PROPERTY(qreal, uvY, 0)
    LOOK_PROPERTY(qreal, uvWidth, 1)
    LOOK_PROPERTY(qreal, uvHeight, 1)

    void componentComplete() override;
    void Invalidate() override;
    QRectF Bounds() const override;
    SharedTexture Picture(const QRectF& bounds) const override;
    void Paint(QPainter& painter) const override;
    qreal PictureOpacity() const override { return color.alphaF(); }
    bool IsWorthCaching() const override { return fill >= 1 && ShowsOneSprite(); }

private:
    bool ShowsOneSprite() const { return uvX == 0 && uvY == 0 && uvWidth == 1 && uvHeight == 1; }
};

}  // namespace platform
