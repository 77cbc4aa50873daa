#pragma once

#include "game/Game.h"

namespace game::shop {

/// Counts its object's text from one number to another. A new count does not stop one that is running.
class CoinLerpAnimation : public Component {
public:
    explicit CoinLerpAnimation(GameObject& object, Curve curve = ease::Out())
        : Component(object), anim(std::move(curve)) {}

    /// Counts for `seconds`, after showing the start number for `delay`.
    void SetNumbers(int start, int end, float seconds, float delay = 0);
    /// Repeats the last count, without its delay.
    void StartAnimation() { StartCoroutine(Count(0)); }

private:
    Routine Count(float delay);

    Text numberText{gameObject};
    Curve anim;
    int startNumber = 0;
    int endNumber = 0;
    float duration = 1;
};

}  // namespace game::shop
