#pragma once

#include "game/Game.h"

namespace game::shop {

/// A reward card's entrance on the final layout.
class CardRevealGlowAnimation : public Component {
public:
    using Component::Component;

    void Conceal() const { canvasGroup.SetAlpha(0); }
    void Play();

private:
    Routine Animate();

    CanvasGroup canvasGroup{gameObject};
    Image glow{Find("revealGlow")};
    RoutineHandle animation;
};

}  // namespace game::shop
