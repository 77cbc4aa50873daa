#pragma once

#include <QColor>
#include <QQuickItem>
#include <string>

#include "platform/items/Textures.h"

class QPainter;

/// A property on which the item's picture depends.
// A type and a member name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define LOOK_PROPERTY(Type, name, initial)                                  \
    Q_PROPERTY(Type name MEMBER name WRITE Set_##name NOTIFY name##Changed) \
public:                                                                     \
    Q_SIGNAL void name##Changed();                                          \
    void Set_##name(const Type& value) {                                    \
        if (name == value) return;                                          \
        name = value;                                                       \
        Invalidate();                                                       \
        Q_EMIT name##Changed();                                             \
    }                                                                       \
                                                                            \
protected:                                                                  \
    Type name = initial;
// NOLINTEND(bugprone-macro-parentheses)

namespace platform {

/// An item that is one cached picture. It looks the same on every backend, is painted when it is first shown, and
/// shares its picture with every item that looks alike.
class PaintedItem : public QQuickItem {
    Q_OBJECT
public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

protected:
    virtual void Invalidate() { update(); }

    /// What `Paint` covers, which may reach beyond the item.
    virtual QRectF Bounds() const { return boundingRect(); }
    /// Paints in the item's coordinates.
    virtual void Paint(QPainter& painter) const = 0;
    /// By default `Paint`, cached under the size and the values of the look properties.
    virtual SharedTexture Picture(const QRectF& bounds) const;
    virtual qreal PictureOpacity() const { return 1; }
    virtual bool IsOpaque() const { return false; }
    /// A picture that changes every frame would only flush the cache.
    virtual bool IsWorthCaching() const { return true; }

    QSize Pixels(QSizeF size) const;

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    std::string LookKey() const;
    /// Pixels per point. An ancestor that shows its children enlarged says so with a `magnification` property.
    qreal Density() const;
};

}  // namespace platform
