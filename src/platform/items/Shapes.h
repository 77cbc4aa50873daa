#pragma once

#include <QVariantList>

#include "platform/items/PaintedItem.h"

// The rounded bodies of which every screen is made. A tone is [highlight, face top, face bottom, lip].

namespace platform {

/// A flat rounded area with an optional border. A Rectangle's corners are jagged on the software backend.
class Pane : public PaintedItem {
    Q_OBJECT
    LOOK_PROPERTY(QColor, color, Qt::white)
    LOOK_PROPERTY(qreal, radius, 0)
    LOOK_PROPERTY(QColor, borderColor, Qt::black)
    LOOK_PROPERTY(qreal, borderWidth, 0)

    void Paint(QPainter& painter) const override;
};

/// A rounded vertical gradient.
class Plate : public PaintedItem {
    Q_OBJECT
    LOOK_PROPERTY(QColor, from, Qt::white)
    LOOK_PROPERTY(QColor, to, Qt::white)
    LOOK_PROPERTY(qreal, radius, 0)

    void Paint(QPainter& painter) const override;
};

/// The raised body of buttons, cards and panels.
class Slab : public PaintedItem {
    Q_OBJECT
    LOOK_PROPERTY(QVariantList, tone, (QVariantList{"#2F8C99", "#12596B", "#0B4052", "#052633"}))
    LOOK_PROPERTY(qreal, radius, 28)
    LOOK_PROPERTY(qreal, lip, 10)
    LOOK_PROPERTY(bool, gloss, false)
    LOOK_PROPERTY(bool, shadow, true)
    /// How far the face is pressed down, in points.
    LOOK_PROPERTY(int, sunk, 0)

    QRectF Bounds() const override;
    void Paint(QPainter& painter) const override;
};

/// A sunken area for numbers and tracks.
class Well : public PaintedItem {
    Q_OBJECT
    LOOK_PROPERTY(qreal, radius, 1000)

    void Paint(QPainter& painter) const override;
};

/// A well that fills from the left.
class Bar : public Well {
    Q_OBJECT
    LOOK_PROPERTY(qreal, fill, 0)
    LOOK_PROPERTY(QVariantList, tone, (QVariantList{"#8BEDE6", "#27AEB8", "#13798F", "#073646"}))
    LOOK_PROPERTY(QVariantList, fullTone, (QVariantList{"#D6FB9A", "#7FD63C", "#2F9E33", "#17601F"}))
    /// Multiplies the filled part.
    LOOK_PROPERTY(QColor, color, Qt::white)

    void Paint(QPainter& painter) const override;
    bool IsWorthCaching() const override { return fill <= 0 || fill >= 1; }
};

/// An arc that runs clockwise from the top.
class Ring : public PaintedItem {
    Q_OBJECT
    LOOK_PROPERTY(qreal, fill, 1)
    LOOK_PROPERTY(QColor, color, Qt::white)
    LOOK_PROPERTY(qreal, thickness, 11)

    void Paint(QPainter& painter) const override;
    bool IsWorthCaching() const override { return false; }
};

/// The glowing rim of the one panel that asks for attention.
class Highlight : public PaintedItem {
    Q_OBJECT
    LOOK_PROPERTY(qreal, radius, 40)
    LOOK_PROPERTY(QColor, color, QColor(0xFFD35C))

    QRectF Bounds() const override;
    void Paint(QPainter& painter) const override;
};

/// The patterned ground behind a screen, lit from above the centre.
class Backdrop : public PaintedItem {
    Q_OBJECT
    LOOK_PROPERTY(QColor, color, QColor(0x14808A))
    LOOK_PROPERTY(QColor, glow, QColor(0x7FF0E0))

    void Paint(QPainter& painter) const override;
    bool IsOpaque() const override { return true; }
};

}  // namespace platform
