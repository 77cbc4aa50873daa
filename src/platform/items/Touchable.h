#pragma once

#include <QQuickItem>

namespace platform {

/// An area that takes the presses which land on it. While it is not interactable it still keeps them from what lies
/// beneath.
class Touchable : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER isInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed MEMBER isPressed NOTIFY pressedChanged)
    /// Whether a drag stays with this item even inside a Scroller.
    Q_PROPERTY(bool keepsDrags MEMBER keepsDrags)
public:
    using QQuickItem::QQuickItem;

    void SetPressed(bool pressed) {
        if (std::exchange(isPressed, pressed) != pressed) Q_EMIT pressedChanged();
    }

    bool isInteractable = true;
    bool keepsDrags = false;

Q_SIGNALS:
    void interactableChanged();
    void pressedChanged();
    void clicked();
    /// On the press and on every move, in the item's coordinates.
    void touched(QPointF point);

private:
    bool isPressed = false;
};

}  // namespace platform
