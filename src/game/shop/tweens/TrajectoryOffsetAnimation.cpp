/*
 * Slides the image's uvX and uvY evenly from one offset to the other in a single timed run;
 * nothing here sets them back afterwards.
 */
#include "game/shop/tweens/TrajectoryOffsetAnimation.h"

namespace game::shop {

void TrajectoryOffsetAnimation::PlayAnimation() {
    StartCoroutine(Tween(settings.speed, [this](float progress) {
        const Vec2 offset = Lerp(settings.startDirection, settings.endDirection, progress);
        image.Set("uvX", offset.x);
        image.Set("uvY", offset.y);
    }));
}

}  // namespace game::shop
