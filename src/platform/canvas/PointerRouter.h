#pragma once

#include <QPointer>

#include "engine/ui/Stage.h"
#include "platform/items/ScrollArea.h"
#include "platform/items/Touchable.h"

namespace platform {

/// Decides which item a touch belongs to, and whether it is a click, a drag or a scroll. Points are the canvas item's.
class PointerRouter {
public:
    explicit PointerRouter(QQuickItem& canvas) : canvas(canvas) {}

    /// The topmost item that takes presses at the point.
    QQuickItem* ItemAt(QPointF point) const;

    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);

private:
    void OfferToScrollAreas(QPointF travel);
    void ReleaseTarget(QPointF point, bool isClick);
    void Notify(Touchable& item, engine::PointerEvent::Phase phase, QPointF point) const;

    QQuickItem& canvas;
    QPointer<QQuickItem> pressedItem;
    QPointer<Touchable> target;
    QPointer<ScrollArea> scrolling;
    QPointF pressPoint;
    QPointF lastPoint;
    bool hasBecomeDrag = false;
};

}  // namespace platform
