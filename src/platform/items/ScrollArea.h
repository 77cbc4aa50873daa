/*
 * Declares a scroll area whose position changes through drags, jumps, glides and the steps of a
 * shared clock. Movement stays still between calls to StepAll, apart from drags and jumps. A set
 * destination marks a glide, and velocity carries the inertia left by a drag.
 */
#pragma once

#include <QQuickItem>
#include <optional>

namespace platform {

/// Scrolling along one axis, with inertia, elastic ends and optional pages, on the game's own clock.
class ScrollArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER isHorizontal NOTIFY horizontalChanged)
    Q_PROPERTY(bool interactable MEMBER isInteractable)
    Q_PROPERTY(qreal pageSize MEMBER pageSize)
    Q_PROPERTY(qreal maxPosition MEMBER maxPosition NOTIFY maxPositionChanged)
    Q_PROPERTY(qreal position MEMBER position NOTIFY positionChanged)
    Q_PROPERTY(int page READ Page NOTIFY positionChanged)
    Q_PROPERTY(bool dragging MEMBER isDragging NOTIFY draggingChanged)
public:
    explicit ScrollArea(QQuickItem* parent = nullptr);
    ~ScrollArea() override;

    static void StepAll(double seconds);

    Q_INVOKABLE void jumpTo(double target);
    Q_INVOKABLE void glideTo(double target);

    /// Whether a drag in that direction is meant for this area.
    bool Accepts(QPointF travel) const;
    void BeginDrag();
    void DragBy(QPointF travel);
    void EndDrag();

Q_SIGNALS:
    void horizontalChanged();
    void maxPositionChanged();
    void positionChanged();
    void draggingChanged();
    void swiped();

private:
    // During a glide this is already the page it heads for. Without one, position 520 with pages
    // of 400 gives page 1.
    int Page() const { return pageSize > 0 ? qRound(destination.value_or(position) / pageSize) : 0; }
    // A negative maxPosition counts as 0, since std::clamp needs its bounds in order.
    qreal Clamped(qreal value) const { return std::clamp<qreal>(value, 0, std::max<qreal>(0, maxPosition)); }
    void Step(double seconds);
    void SettleOnPage();
    void MoveTo(qreal next);
    void SetDragging(bool dragging);

    bool isHorizontal = false;
    bool isInteractable = true;
    bool isDragging = false;
    qreal pageSize = 0;
    qreal maxPosition = 0;
    // May lie outside 0 to maxPosition while a drag or inertia overshoots an end.
    qreal position = 0;
    qreal velocity = 0;
    // Sum of the drags since the last Step, which takes it and resets it to zero.
    qreal draggedThisFrame = 0;
    int pageAtDragStart = 0;
    std::optional<qreal> destination;
};

}  // namespace platform
