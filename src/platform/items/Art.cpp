/*
 * Draws a sprite that may be stretched, fitted, tiled or partly filled. A change runs Invalidate,
 * which may derive a height; when the item is drawn, Bounds says where the sprite lies and Picture
 * supplies its pixels. A whole, unmirrored sprite comes straight from SpriteTexture, while the
 * rest go through Paint.
 */
#include "platform/items/Art.h"

#include <QPainter>

#include "platform/items/Sprites.h"

namespace platform {

void Art::componentComplete() {
    PaintedItem::componentComplete();
    Invalidate();
}

void Art::Invalidate() {
    PaintedItem::Invalidate();
    if (isComponentComplete() && !heightValid()) setImplicitHeight(width() / SpriteAspect(sprite.toStdString()));
}

QRectF Art::Bounds() const {
    // An empty result shows nothing, and it keeps Paint from dividing by a zero uvWidth or
    // uvHeight.
    if (sprite.isEmpty() || fill <= 0 || uvWidth <= 0 || uvHeight <= 0) return {};
    if (!fit) return boundingRect();
    QRectF fitted({}, QSizeF(SpriteAspect(sprite.toStdString()), 1).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    return fitted;
}

SharedTexture Art::Picture(const QRectF& bounds) const {
    if (mirror || !IsWorthCaching()) return PaintedItem::Picture(bounds);
    return SpriteTexture(sprite.toStdString(), Pixels(bounds.size()), color, grey);
}

void Art::Paint(QPainter& painter) const {
    const QRectF bounds = Bounds();
    const QImage image =
        SpriteTexture(sprite.toStdString(), Pixels(bounds.size()), color, grey)->Image().mirrored(mirror, false);
    // One whole sprite in item units: with uvWidth 2, a width of 100 gives tiles 50 wide.
    const QSizeF tile(bounds.width() / uvWidth, bounds.height() / uvHeight);
    QBrush brush(image);
    brush.setTransform(
        QTransform::fromTranslate(bounds.left() - uvX * tile.width(), bounds.bottom() + uvY * tile.height())
            .scale(tile.width() / image.width(), tile.height() / image.height()));
    painter.setBrush(brush);

    constexpr int kFullTurn = 360 * 16;
    const qreal hidden = 1 - std::min<qreal>(fill, 1);
    if (fillMode == Radial) {
        // The pie reaches past the bounds so that its curved rim leaves no corner unpainted.
        // Angles are sixteenths of a degree, negative for clockwise: a fill of 0.25 sweeps -1440.
        const qreal reach = std::max(bounds.width(), bounds.height());
        painter.drawPie(bounds.adjusted(-reach, -reach, reach, reach), kFullTurn / 4,
                        -qRound((1 - hidden) * kFullTurn));
    } else if (fillMode == Vertical) {
        painter.drawRect(bounds.adjusted(0, hidden * bounds.height(), 0, 0));
    } else {
        painter.drawRect(bounds.adjusted(0, 0, -hidden * bounds.width(), 0));
    }
}

}  // namespace platform
