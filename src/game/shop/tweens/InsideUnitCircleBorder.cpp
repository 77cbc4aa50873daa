/*
 * Picks a random direction in each frame, stretches it to the radius, shifts each coordinate by
 * the border and places the object relative to Vec2(1).
 */
#include "game/shop/tweens/InsideUnitCircleBorder.h"

namespace game::shop {

void InsideUnitCircleBorder::Update() {
    const Vec2 rim = Normalized(Random::InsideUnitCircle()) * settings.radius;
    gameObject.SetLocalPosition(Vec2(1) + Vec2(PullIn(rim.x), PullIn(rim.y)));
}

float InsideUnitCircleBorder::PullIn(float coordinate) const {
    if (coordinate < 0) coordinate += settings.border;
    if (coordinate > 0) coordinate -= settings.border;
    return coordinate;
}

}  // namespace game::shop
