/*
 * Moves a scroll position by drag, inertia and glide. BeginDrag, DragBy and EndDrag must come in
 * that order, while StepAll advances the areas once per frame. During a drag Step only measures
 * the speed; afterwards it lets that speed run out or draws the position to its goal. With pages,
 * EndDrag turns the speed and distance into a glide to one page.
 */
#include "platform/items/ScrollArea.h"

#include <cmath>
#include <vector>

namespace platform {
namespace {

// Rates are per second, of an exponential approach.
constexpr qreal kGlideRate = 18;
constexpr qreal kFrictionRate = 2.6;
constexpr qreal kBrakeRate = 30;
constexpr qreal kVelocityTrackingRate = 25;
constexpr qreal kOverscrollResistance = 0.35;
constexpr qreal kRestingSpeed = 12;
constexpr qreal kSwipeSpeed = 350;
constexpr qreal kSwipeShare = 0.25;

std::vector<ScrollArea*> areas;

// The share left after the given time. Shares multiply, so two half steps equal one whole step and
// the frame rate does not matter: rate 18 over 1/60 s leaves about 0.74.
qreal Decay(qreal rate, double seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollArea::ScrollArea(QQuickItem* parent) : QQuickItem(parent) {
    areas.push_back(this);
}

ScrollArea::~ScrollArea() {
    std::erase(areas, this);
}

void ScrollArea::StepAll(double seconds) {
    // An index, because signals sent from Step can run handlers that create or destroy areas,
    // which would invalidate an iterator.
    for (size_t i = 0; i < areas.size(); ++i) areas[i]->Step(seconds);
}

void ScrollArea::jumpTo(double target) {
    destination.reset();
    velocity = 0;
    MoveTo(target);
}

void ScrollArea::glideTo(double target) {
    destination = target;
    velocity = 0;
}

bool ScrollArea::Accepts(QPointF travel) const {
    // Equal travel on both axes counts as vertical.
    return isInteractable && isHorizontal == (std::abs(travel.x()) > std::abs(travel.y()));
}

void ScrollArea::BeginDrag() {
    // Page reads the destination of a running glide, so it must be asked before jumpTo clears it.
    pageAtDragStart = Page();
    jumpTo(position);
    SetDragging(true);
}

void ScrollArea::DragBy(QPointF travel) {
    if (!isInteractable) return;
    // Content follows the finger: dragging left or up raises the position.
    const qreal distance = -(isHorizontal ? travel.x() : travel.y());
    draggedThisFrame += distance;
    MoveTo(position + distance * (position == Clamped(position) ? 1 : kOverscrollResistance));
}

void ScrollArea::EndDrag() {
    draggedThisFrame = 0;
    if (pageSize > 0 && !destination) SettleOnPage();
    SetDragging(false);
}

// With pages of 400, a slow drag from page 1 to 520 has a travel of 0.3, which exceeds 0.25 and
// leads to page 2. A fast swipe back against the travel returns to the starting page.
void ScrollArea::SettleOnPage() {
    const qreal travel = position / pageSize - pageAtDragStart;
    int step = 0;
    if (std::abs(velocity) > kSwipeSpeed) {
        step = velocity * travel < 0 ? 0 : velocity > 0 ? 1 : -1;
    } else if (std::abs(travel) > kSwipeShare) {
        step = travel > 0 ? 1 : -1;
    }
    glideTo(Clamped((pageAtDragStart + step) * pageSize));
    if (Page() != pageAtDragStart) Q_EMIT swiped();
}

void ScrollArea::Step(double seconds) {
    if (seconds <= 0) return;
    if (isDragging) {
        // Blends this frame's speed with the earlier estimate, so that one uneven frame does not
        // decide the release speed.
        velocity =
            std::lerp(std::exchange(draggedThisFrame, 0) / seconds, velocity, Decay(kVelocityTrackingRate, seconds));
        return;
    }
    // A hidden list has no layout yet, and so no length to keep the position within.
    if (!isVisible()) return;

    // Inside the range and without a destination the goal is the position itself, so only inertia
    // moves it. Past an end the goal is that end, which pulls back while the stronger brake
    // applies.
    const qreal goal = Clamped(destination.value_or(position));
    if (velocity == 0 && position == goal) return destination.reset();
    velocity *= Decay(position == goal ? kFrictionRate : kBrakeRate, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    const qreal gap = (position - goal) * Decay(kGlideRate, seconds);
    MoveTo(goal + (std::abs(gap) < 0.5 ? 0 : gap) + velocity * seconds);
}

void ScrollArea::MoveTo(qreal next) {
    if (std::exchange(position, next) != next) Q_EMIT positionChanged();
}

void ScrollArea::SetDragging(bool dragging) {
    isDragging = dragging;
    Q_EMIT draggingChanged();
}

}  // namespace platform
