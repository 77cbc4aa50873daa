/*
 * Follows one pointer from press to release and tells the touched item about it. Press picks the
 * item, and Move decides once, when the finger leaves the click range, whether a scroll area takes
 * over. If one does, the pressed item is let go without a click; otherwise it goes on receiving
 * drags until Release. Listeners in QML hear of it through signals, game code through the item's
 * node.
 */
#include "platform/canvas/PointerRouter.h"

#include "engine/objects/Faults.h"
#include "platform/canvas/ItemNode.h"

namespace platform {
namespace {

using Phase = engine::PointerEvent::Phase;

// How far a finger may wander, in canvas points, and still click.
constexpr qreal kClickSlop = 28;

QQuickItem* HitTest(QQuickItem& item, QPointF scenePoint) {
    // A hidden or disabled item rules out everything inside it, and a scale of 0 leaves no way to
    // map the point back.
    if (!item.isVisible() || !item.isEnabled() || item.scale() == 0) return nullptr;
    const auto isInside = [&] { return item.contains(item.mapFromScene(scenePoint)); };
    // Children may reach beyond an item that doesn't clip, so only a clipping one can be dismissed
    // here.
    if (item.clip() && !isInside()) return nullptr;

    QList<QQuickItem*> children = item.childItems();
    // The sort is stable, so among equal z the later child stays on top. Walking backwards then
    // finds the topmost first, and children come before their parent.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = HitTest(**child, scenePoint)) return hit;
    }
    const bool takesPresses = qobject_cast<Touchable*>(&item) || qobject_cast<ScrollArea*>(&item);
    return takesPresses && isInside() ? &item : nullptr;
}

}  // namespace

QQuickItem* PointerRouter::ItemAt(QPointF point) const {
    return HitTest(canvas, canvas.mapToScene(point));
}

void PointerRouter::Press(QPointF point) {
    pressPoint = lastPoint = point;
    hasBecomeDrag = false;
    pressedItem = ItemAt(point);
    auto* touchable = qobject_cast<Touchable*>(pressedItem);
    // `pressedItem` stays set even without a target, so a drag that starts on a scroll area or an
    // inactive item can still scroll.
    if (!touchable || !touchable->isInteractable) return;
    target = touchable;
    touchable->SetPressed(true);
    Notify(*touchable, Phase::Down, point);
}

void PointerRouter::Move(QPointF point) {
    if (point == lastPoint) return;
    // A travel of (20, 19) is about 27.6 long and still a click; (20, 20) is about 28.3 and a
    // drag. Coming back to the press point doesn't undo that.
    if (!hasBecomeDrag && QLineF(pressPoint, point).length() > kClickSlop) {
        hasBecomeDrag = true;
        OfferToScrollAreas(point - pressPoint);
    }
    if (scrolling) scrolling->DragBy(point - lastPoint);
    if (target) Notify(*target, Phase::Drag, point);
    // Comes last, because the steps above measure their movement from the previous point.
    lastPoint = point;
}

void PointerRouter::OfferToScrollAreas(QPointF travel) {
    if (target && target->keepsDrags) return;
    // Goes outwards from the pressed item, so the innermost area that accepts the travel gets it.
    for (QQuickItem* item = pressedItem; item; item = item->parentItem()) {
        auto* area = qobject_cast<ScrollArea*>(item);
        if (!area || !area->Accepts(travel)) continue;
        ReleaseTarget(lastPoint, false);
        scrolling = area;
        return area->BeginDrag();
    }
}

void PointerRouter::Release(QPointF point) {
    // Catches up with the release point first, which may itself turn the press into a drag.
    Move(point);
    if (ScrollArea* area = std::exchange(scrolling, nullptr)) area->EndDrag();
    // An overlay that has come up during the press takes the click away.
    ReleaseTarget(point, !hasBecomeDrag && ItemAt(pressPoint) == target);
    pressedItem = nullptr;
}

void PointerRouter::ReleaseTarget(QPointF point, bool isClick) {
    // Cleared before anyone is told, so a handler that comes back here finds no target.
    Touchable* item = std::exchange(target, nullptr);
    if (!item) return;
    item->SetPressed(false);
    Notify(*item, Phase::Up, point);
    // Asked again, since the handlers of Phase::Up may have switched the item off.
    if (!isClick || !item->isInteractable) return;
    Q_EMIT item->clicked();
    Notify(*item, Phase::Click, point);
}

void PointerRouter::Notify(Touchable& item, Phase phase, QPointF point) const {
    if (phase == Phase::Down || phase == Phase::Drag) Q_EMIT item.touched(item.mapFromItem(&canvas, point));
    const ItemNode* node = ItemNode::Of(&item);
    if (!node) return;
    // Only drags carry a movement. For the other phases `lastPoint` already equals `point`.
    const engine::PointerEvent event{
        phase, {point.x(), canvas.height() - point.y()}, {point.x() - lastPoint.x(), lastPoint.y() - point.y()}};
    engine::ContainFaults([&] { node->onPointer.Raise(event); });
}

}  // namespace platform
